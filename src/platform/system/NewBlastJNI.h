#pragma once

#include "platform/jni/JavaBinding.h"

namespace platform {

// The news-blast object of the Java part (com.common.android.newsblast.NewsBlast).
class NewBlastJNI {
public:
    static NewBlastJNI* getInstance();
    // Forgets the registered object; the next getInstance() starts unregistered.
    static void destroy();

    bool init(JNIEnv* env, jobject obj);
    void doNewsBlast();

private:
    NewBlastJNI();
    JavaBinding java_;
};

}  // namespace platform
