#pragma once
// Decodes pictures on a worker thread and makes their textures on the main thread, one per
// frame, then calls back. A picture that cannot be had is logged, its request dropped with its
// target released, and the callback still runs (the texture cache then has no texture for it).
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"
#include "engine/textures/Texture2D.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class Image;
}

class ImageAsyncLoader : public engine::Ref, public ManagerInstance<ImageAsyncLoader> {
public:
    static ImageAsyncLoader* shared();
    static void destroy();
    static void purgeSharedTextureCache();

    void loadImageAsync(const std::string& path, engine::Texture2D::PixelFormat pixelFormat, engine::Ref* target,
                        engine::SEL_CallFunc callback);
    void loadImageCallBack(float dt);
    int pendingCount() const { return pending; }

    ~ImageAsyncLoader() override;

private:
    struct _AsyncStruct {
        std::string filename;
        std::string fullPath;
        engine::Ref* target = nullptr;
        engine::SEL_CallFunc callback = nullptr;
        engine::Texture2D::PixelFormat pixelFormat = engine::Texture2D::PixelFormat::RGBA8888;
        bool encrypted = false;
    };
    struct ImageInfo {
        _AsyncStruct* request = nullptr;
        engine::Image* image = nullptr; // made on the worker, released on the main thread
        bool decoded = false;           // false: the picture could not be had
        int format = 1;                 // 0 JPEG, 1 PNG
    };

    friend class ManagerInstance<ImageAsyncLoader>;
    ImageAsyncLoader() = default;
    void workerLoop();

    std::deque<_AsyncStruct*> requests;
    std::deque<ImageInfo*> results;
    std::mutex requestMutex;
    std::mutex resultMutex;
    std::condition_variable sleepCondition;
    std::thread worker;
    bool quit = false;
    int pending = 0;
    bool started = false;
};
