#pragma once
#include <filesystem>

#include "engine/Presenter.h"
#include "engine/SoftwareRasterizer.h"

namespace engine {

// Draws frames in software into a picture of the screen's size, for tests and screenshots; no window,
// no display needed.
class OffscreenPresenter : public Presenter {
public:
    // Draws every presented frame; off, only Capture draws.
    bool drawEveryFrame = true;

    void Present(Runtime& runtime) override;
    // Draws what the current runtime shows now.
    const Picture& Capture();
    const Picture& picture() const { return shown; }

    // Writes the picture as a PNG file. A file that cannot be written is the error line
    // "Can't write the picture <file>: <reason>" and false.
    static bool WritePng(const Picture& picture, const std::filesystem::path& file);
    // Whether the folder of `file` is there to write it in; the same error line when it is not.
    static bool CanWrite(const std::filesystem::path& file);

private:
    SoftwareRasterizer rasterizer;
    Picture shown;
};

}  // namespace engine
