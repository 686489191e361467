#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/jni/JniTypes.h"

namespace platform {

// A channel of strings to the Java part: a call names a Java class and method and passes strings, the answer is
// strings. An instance call goes to the registered object of com.common.jni.NativeBridge, a static call to a
// static method of the named class that takes a String[] and gives one back.
class JavaCallHelper {
public:
    struct _JniParams {
        std::string className;
        std::string methodName;
        std::vector<std::string> parameters;

        void create(const std::string& javaClass, const std::string& method) {
            className = javaClass;
            methodName = method;
        }
        template <typename T>
        void create(const std::string& javaClass, const std::string& method, T value) {
            insertParameter<T>(value);
            create(javaClass, method);
        }
        // The value as one word: a bool goes as "1" or "0".
        template <typename T>
        void insertParameter(T value) {
            std::stringstream stream;
            stream << value;
            std::string word;
            stream >> word;
            parameters.push_back(word);
        }
    };

    struct _JniReturn {
        std::vector<std::string> results;
    };

    struct MethodInfo {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;
        jmethodID methodID = nullptr;
    };

    static JavaVM* stJavaVM;

    static JavaCallHelper* getInstance();
    static void destroy();

    ~JavaCallHelper();
    bool init(JNIEnv* env, jobject obj);
    _JniReturn invoke(_JniParams params);
    _JniReturn invokeStatic(_JniParams params);
    // The Java part's strings are read and put aside: nothing in the game listens to them.
    void callBack(int code, jobjectArray array);

    static JNIEnv* getJNIEnv();
    static jclass getJClass(const std::string& name);
    static jobject getJObject(jclass javaClass);
    static jobject getJObject(const std::string& name);
    static jobject makeGlobalRef(jobject obj);
    static jobject makeGlobalRef(JNIEnv* env, jobject obj);
    static void deleteGlobalRef(jobject obj);
    static void deleteGlobalRef(JNIEnv* env, jobject obj);
    static bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName);

private:
    JavaCallHelper() = default;
    _JniReturn request(const _JniParams& params, bool isStatic);

    jclass javaClass_ = nullptr;
    jobject javaObject_ = nullptr;
    jmethodID dispatch_ = nullptr;
};

}  // namespace platform
