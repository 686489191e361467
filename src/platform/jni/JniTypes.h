#pragma once

// The few JNI types that the bridge's headers name, declared exactly as the JDK's jni.h declares them, so that
// a header can mention an environment or an object without pulling the whole of JNI into every scene.
struct JNIEnv_;
typedef JNIEnv_ JNIEnv;
struct JavaVM_;
typedef JavaVM_ JavaVM;
class _jobject;
typedef _jobject* jobject;
class _jclass;
typedef _jclass* jclass;
class _jstring;
typedef _jstring* jstring;
class _jobjectArray;
typedef _jobjectArray* jobjectArray;
struct _jmethodID;
typedef struct _jmethodID* jmethodID;
