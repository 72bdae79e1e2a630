/*
 * Draws frames in software into one picture that the presenter keeps, and turns a picture into a
 * PNG file. Encoding goes to memory first, and the file is opened only once the bytes are
 * complete. Failures while writing end in Fail, which logs the line and returns the false that the
 * caller passes on.
 */
#include "engine/OffscreenPresenter.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TextFileWriter.h"

// The PNG encoder is compiled here, private to this file; it writes to memory, the file is ours to write.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

// The encoder is told 4 channels and rows of width * 4 bytes, so a pixel has to be exactly 4
// bytes.
static_assert(sizeof(engine::Color32) == 4, "pixels are handed over as RGBA8 bytes");

namespace engine {

void OffscreenPresenter::Present(Runtime& runtime) {
    (void)runtime;
    if (drawEveryFrame) Capture();
}

const Picture& OffscreenPresenter::Capture() {
    // Draws over the same picture each time, so a reference returned earlier shows the new frame
    // too.
    rasterizer.Draw(shown);
    return shown;
}

namespace {
bool Fail(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("Can't write the picture " + file.string() + ": " + reason);
    return false;
}
}  // namespace

bool OffscreenPresenter::CanWrite(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    // A bare name such as shot.png has no parent path and passes: it is relative to the working
    // directory.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return Fail(file, "there is no folder " + folder.string());
    // A path like shots/ has no file name, which catches a folder that isn't there yet.
    if (file.filename().empty() || std::filesystem::is_directory(file, error))
        return Fail(file, "it names a folder, not a file");
    return true;
}

bool OffscreenPresenter::WritePng(const Picture& picture, const std::filesystem::path& file) {
    const auto fail = [&file](const std::string& reason) { return Fail(file, reason); };
    if (picture.width <= 0 || picture.height <= 0) return fail("the picture is empty");
    std::vector<unsigned char> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.pixels.data(),
                                picture.width * 4))
        return fail("the encoder refused it");
    if (!CanWrite(file)) return false;
    // Never through a link, never waiting on a pipe.
    OutputFile out;
    if (std::string why; !out.Open(file, false, why)) return fail("it " + why);
    if (!out.Write(std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
        return fail(out.Failure());
    return true;
}

}  // namespace engine
