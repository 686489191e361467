#include "platform/jni/JavaVmHost.h"

#include <dlfcn.h>
#include <jni.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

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
};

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

std::string createVm(const JavaVmSettings& settings, const std::string& classPath) {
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
    // The VM sets the process's locale from the environment and leaves it so; the game reads and writes numbers
    // and window titles in the C locale, so that is put back.
    std::string locale = std::setlocale(LC_ALL, nullptr);
    jint created = create(&state().vm, reinterpret_cast<void**>(&env), &args);
    std::setlocale(LC_ALL, locale.c_str());
    if (created != JNI_OK || !env) {
        state().vm = nullptr;
        return "the Java VM did not start";
    }
    JavaEnvHelper::stJavaVM = state().vm;
    return "";
}

std::string startJavaPart(const std::string& bootClass) {
    JavaCall trip("starting the Java part");
    jclass found = trip.findClass(bootClass.c_str());
    jmethodID start = trip.staticMethodId(found, "start", "()V");
    jmethodID pump = trip.staticMethodId(found, "pump", "()V");
    if (!start || !pump) return "the Java part has no " + bootClass + " with start() and pump()";
    trip.env()->CallStaticVoidMethod(found, start);
    if (trip.threw()) return "the Java part failed to start: " + JavaCall::lastException();
    state().bootClass = static_cast<jclass>(trip.env()->NewGlobalRef(found));
    state().pump = pump;
    return "";
}
}  // namespace

std::string JavaVmHost::start(const JavaVmSettings& settings) {
    if (isRunning()) return "";
    std::string classPath = settings.classPath.empty() ? defaultClassPath() : settings.classPath;
    if (auto jar = missingJar(classPath); !jar.empty()) return "the game's Java part is missing: " + jar;
    state().onVmOutput = settings.onVmOutput;
    if (auto error = createVm(settings, classPath); !error.empty()) return error;
    return startJavaPart(settings.bootClass);
}

bool JavaVmHost::isRunning() {
    return state().vm != nullptr;
}

void JavaVmHost::pumpNotices() {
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
