/*
 * Writes whole text files below a root folder through a small owner of a POSIX file descriptor. A
 * write resolves the relative name, makes the parent folders, opens the file with its old content
 * dropped, then hands over the bytes. Opening checks the kind of file on the descriptor rather
 * than on the path, so the check and the later writes concern the same file. Reasons for failure
 * travel back as strings, which the writer turns into an error line.
 */
#include "engine/TextFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

bool OutputFile::Open(const fs::path& file, bool append, std::string& why) {
    // Reopening releases the earlier descriptor, and clearing the old failure lets the new file
    // take writes.
    Close();
    failure.clear();
    // Not truncated before the check below: a refused file keeps what it held.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
    const int opened = ::open(file.c_str(), flags, 0644);
    if (opened < 0) {
        why = errno == ELOOP    ? "is a link"
              : errno == EISDIR ? "is a folder"
              : errno == ENXIO  ? "is a pipe"
                                : std::strerror(errno);
        return false;
    }
    struct stat info {};
    // A pipe that already has a reader opens without ENXIO, so it is caught here by its type.
    if (::fstat(opened, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode))) {
        why = S_ISFIFO(info.st_mode) ? "is a pipe" : "is not a regular file";
        ::close(opened);
        return false;
    }
    if (!append && S_ISREG(info.st_mode) && ::ftruncate(opened, 0) != 0) {
        why = std::strerror(errno);
        ::close(opened);
        return false;
    }
    // Writes wait as writes to a file do; only the open had to return at once.
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    fd = opened;
    return true;
}

bool OutputFile::Write(std::string_view text) {
    if (fd < 0 || Failed()) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        // The system may take less than it was given: of 10 bytes with 4 written, the last 6 go
        // round again.
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void OutputFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool TextFileWriter::Write(std::string_view relative, std::string_view text, std::string_view what) const {
    const auto fail = [&](const std::string& why) {
        Debug::LogError(std::string(what) + " '" + std::string(relative) + "' " + why);
        return false;
    };
    if (relative.empty()) return fail("has no name; nothing is written");
    std::error_code error;
    const fs::path base = root.empty() ? fs::current_path(error) : root;
    if (error) return fail("has no working directory to go in: " + error.message());
    const std::optional<fs::path> file = FileInside(base, relative, "", what, "its folder");
    if (!file) return false;
    // A name such as "logs/" ends in an empty file name and is refused before its folders are
    // made.
    if (file->filename().empty()) return fail("names a folder, not a file");
    const fs::path folder = file->parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return fail("could not be written: " + error.message());
    OutputFile out;
    std::string why;
    if (!out.Open(*file, false, why)) return fail(why + "; nothing is written");
    if (!out.Write(text)) return fail("could not be written: " + out.Failure());
    return true;
}

}  // namespace engine
