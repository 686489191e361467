#include "platform/jni/JavaVmHost.h"

#include <dlfcn.h>
#include <jni.h>
#include <locale.h>
#include <sys/stat.h>

#include <atomic>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/jni/JavaCall.h"
#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

struct HostState {
    JavaVM* vm = nullptr;
    jclass bootClass = nullptr;
    jmethodID pump = nullptr;
    std::function<void(const std::string&)> onVmOutput;

    // A start under way: `maker` makes the VM while the engine goes on, and whoever waits first joins it and brings
    // the Java part up. `made`, `madeBootClass` and `makeError` are the maker's, read once it is joined.
    std::mutex startMutex;
    std::thread maker;
    std::atomic<bool> starting{false};
    JavaVM* made = nullptr;
    jclass madeBootClass = nullptr;
    std::string makeError;
    std::string bootClassName;
    std::string startError;
    // The process's locale before the start, and the copy of it that the starting thread keeps meanwhile.
    std::string locale;
    locale_t pinned = nullptr;
    std::thread::id starter;
};

// True on the thread that brings the Java part up, whose own trips into Java must not wait for themselves.
thread_local bool bringingUp = false;

HostState& state() {
    static auto* s = new HostState();  // the VM outlives every static of ours, so its state must too
    return *s;
}

jint JNICALL forwardVmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[2048];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (state().onVmOutput) {
        state().onVmOutput(buffer);
    } else {
        std::fputs(buffer, stream ? stream : stderr);
    }
    return length;
}

bool isFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<std::string> jvmCandidates() {
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    }
    candidates.push_back(MAKEOVER_JVM_LIBRARY);
    return candidates;
}

CreateJavaVm loadJvm(std::string& error) {
    for (const auto& path : jvmCandidates()) {
        if (!isFile(path)) continue;
        void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!library) {
            error = std::string("the Java VM at ") + path + " cannot be loaded: " + ::dlerror();
            continue;
        }
        if (auto create = reinterpret_cast<CreateJavaVm>(::dlsym(library, "JNI_CreateJavaVM"))) return create;
        error = "the Java VM at " + path + " has no JNI_CreateJavaVM";
    }
    if (error.empty()) error = "no Java VM found (install Debian's default-jdk-headless, or set JAVA_HOME)";
    return nullptr;
}

// Every jar of a class path must be there: a VM started without its Java part would only fail later and quietly.
std::string missingJar(const std::string& classPath) {
    std::size_t start = 0;
    while (start <= classPath.size()) {
        std::size_t end = classPath.find(':', start);
        if (end == std::string::npos) end = classPath.size();
        std::string jar = classPath.substr(start, end - start);
        if (!jar.empty() && !isFile(jar)) return jar;
        start = end + 1;
    }
    return "";
}

std::vector<std::string> vmOptions(const JavaVmSettings& settings, const std::string& classPath) {
    std::vector<std::string> options = {
        "-Djava.class.path=" + classPath,
        "-Dfile.encoding=UTF-8",
        "-Djava.awt.headless=true",
        "-Dmakeover.library=" + JavaVmHost::libraryPath(),
        "-Dmakeover.content=" + settings.contentFolder,
        "-Dmakeover.data=" + settings.dataFolder,
        "-Xms8m",
        "-Xmx64m",
        "-Xss512k",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        // The window's own loop answers Ctrl+C and the close button; the VM must not end the process under it.
        "-Xrs",
    };
    options.insert(options.end(), settings.options.begin(), settings.options.end());
    return options;
}

// Runs on the maker thread. Loading the boot class (its jar opened, the class read and made ready) runs no code of
// the game's, so the maker does that too, then leaves the VM: the Java part comes up on the thread that waits.
std::string createVm(const JavaVmSettings& settings, const std::string& classPath, JavaVM*& vm, jclass& bootClass) {
    std::string error;
    CreateJavaVm create = loadJvm(error);
    if (!create) return error;

    std::vector<std::string> texts = vmOptions(settings, classPath);
    std::vector<JavaVMOption> options;
    for (auto& text : texts) options.push_back({text.data(), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&forwardVmOutput)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JNIEnv* env = nullptr;
    if (create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK || !env) {
        vm = nullptr;
        return "the Java VM did not start";
    }
    // A boot class that cannot be had is looked for again, and named, by the Java part's start.
    jclass found = env->FindClass(settings.bootClass.c_str());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (found) {
        bootClass = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    vm->DetachCurrentThread();
    return "";
}

std::string startJavaPart(const std::string& bootClass, jclass loaded) {
    JavaCall trip("starting the Java part");
    jclass found = loaded ? loaded : trip.findClass(bootClass.c_str());
    jmethodID start = trip.staticMethodId(found, "start", "()V");
    jmethodID pump = trip.staticMethodId(found, "pump", "()V");
    if (!start || !pump) return "the Java part has no " + bootClass + " with start() and pump()";
    trip.env()->CallStaticVoidMethod(found, start);
    if (trip.threw()) return "the Java part failed to start: " + JavaCall::lastException();
    state().bootClass = loaded ? loaded : static_cast<jclass>(trip.env()->NewGlobalRef(found));
    state().pump = pump;
    return "";
}
}  // namespace

std::string JavaVmHost::start(const JavaVmSettings& settings) {
    if (isRunning()) return "";
    if (auto error = startInBackground(settings); !error.empty()) return error;
    return finishStart();
}

std::string JavaVmHost::startInBackground(const JavaVmSettings& settings) {
    HostState& s = state();
    std::lock_guard lock(s.startMutex);
    if (s.vm || s.maker.joinable()) return "";
    std::string classPath = settings.classPath.empty() ? defaultClassPath() : settings.classPath;
    if (auto jar = missingJar(classPath); !jar.empty()) return "the game's Java part is missing: " + jar;
    s.onVmOutput = settings.onVmOutput;
    s.bootClassName = settings.bootClass;
    // The VM sets the process's locale from the environment and leaves it so; the game reads and writes numbers
    // and window titles in the C locale. This thread reads on in a copy of the locale it had, and the process's is
    // put back once the VM is made.
    s.locale = std::setlocale(LC_ALL, nullptr);
    s.pinned = ::newlocale(LC_ALL_MASK, s.locale.c_str(), nullptr);
    if (s.pinned) ::uselocale(s.pinned);
    s.starter = std::this_thread::get_id();
    s.made = nullptr;
    s.madeBootClass = nullptr;
    s.maker = std::thread([settings, classPath] {
        HostState& maker = state();
        maker.makeError = createVm(settings, classPath, maker.made, maker.madeBootClass);
    });
    s.starting.store(true, std::memory_order_release);
    return "";
}

std::string JavaVmHost::finishStart() {
    HostState& s = state();
    if (bringingUp) return "";
    if (!s.starting.load(std::memory_order_acquire)) return s.startError;
    std::lock_guard lock(s.startMutex);
    if (!s.maker.joinable()) return s.startError;  // another thread finished it meanwhile
    s.maker.join();
    std::setlocale(LC_ALL, s.locale.c_str());
    if (s.pinned && s.starter == std::this_thread::get_id()) {
        ::uselocale(LC_GLOBAL_LOCALE);
        ::freelocale(s.pinned);
        s.pinned = nullptr;
    }
    std::string error = s.makeError;
    if (error.empty()) {
        s.vm = s.made;
        JavaEnvHelper::stJavaVM = s.vm;
        bringingUp = true;
        error = startJavaPart(s.bootClassName, s.madeBootClass);
        bringingUp = false;
    }
    s.startError = error;
    s.starting.store(false, std::memory_order_release);
    return error;
}

bool JavaVmHost::isRunning() {
    finishStart();
    return state().vm != nullptr;
}

void JavaVmHost::pumpNotices() {
    finishStart();
    if (!state().bootClass) return;
    JavaCall trip("delivering notices");
    trip.callVoidStatic(state().bootClass, state().pump);
}

std::string JavaVmHost::libraryPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&JavaVmHost::libraryPath), &info) == 0 || !info.dli_fname) return "";
    return info.dli_fname;
}

std::string JavaVmHost::defaultClassPath() {
    // Beside a build the jar is in build/<preset>/java; an installed game keeps it in share/makeover/java.
    std::string folder = folderOf(libraryPath());
    for (const char* relative : {"/../java/makeover.jar", "/../share/makeover/java/makeover.jar"}) {
        if (isFile(folder + relative)) return folder + relative;
    }
    return folder + "/../java/makeover.jar";
}

}  // namespace platform
