#pragma once
// Keeps the video system and its GL driver loaded while it lives, so that programs which open and
// close many windows (test programs, the playtest driver) do not load the driver each time. The GL
// driver frees none of its bookkeeping when unloaded, which leak checkers report; holding it avoids
// that too. Main thread only; nests with windows and other holders.
namespace engine::window {

class VideoSystem {
public:
    /// `headless` picks the offscreen driver unless SDL_VIDEODRIVER says otherwise. Failing to start
    /// (no display) is not an error here: the first window reports it.
    explicit VideoSystem(bool headless);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    bool started() const { return video_; }

private:
    bool video_ = false;
    bool gl_ = false;
};

}  // namespace engine::window
