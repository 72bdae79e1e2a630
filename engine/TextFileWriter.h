#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One file the game writes, opened so that nothing planted under its name can redirect or stall the game:
// a link at its last step, a folder, a pipe or a socket is refused (a pipe without waiting for a reader);
// a new file, a regular one (replaced or appended to) or a device the player named (/dev/null) is taken.
// Every write goes to the system at once; after a failed write (a full disk) the file takes no more, and
// `Failure` says why, so that the owner reports it once.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { Close(); }

    // False, with the reason in `why` ("is a link", "is a pipe"), when the file was not opened.
    bool Open(const std::filesystem::path& file, bool append, std::string& why);
    // True when the whole of `text` was handed to the system; false from the first failure on.
    bool Write(std::string_view text);
    void Close();

    bool IsOpen() const { return fd >= 0; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }

private:
    int fd = -1;
    std::string failure;
};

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
