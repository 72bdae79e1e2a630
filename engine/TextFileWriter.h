#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Writes text files under one root folder, the working directory unless another is given. The path of a
// file is relative to the root: an absolute path or one that holds "..", or leaves the root through a link,
// is refused with an error line, so a name typed in a scene never writes outside the root. A file is
// replaced whole; missing folders on its way are made.
class TextFileWriter {
public:
    TextFileWriter() = default;
    explicit TextFileWriter(std::filesystem::path root) : root(std::move(root)) {}

    // True when `text` was written to `relative`. `what` names the file in the error lines
    // ("Balance file").
    bool Write(std::string_view relative, std::string_view text, std::string_view what = "Text file") const;

private:
    std::filesystem::path root;  // empty: the working directory at the time of the write
};

}  // namespace engine
