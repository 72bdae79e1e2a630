#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

FileText ReadFile(const fs::path& file, size_t maxBytes) {
    FileText out;
    // Non-blocking, so that opening a pipe does not wait for a writer; the check below refuses it anyway.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.status =
            errno == ENOENT || errno == ENOTDIR ? FileText::Status::Missing : FileText::Status::Failed;
        out.reason = errno == ENOENT || errno == ENOTDIR ? "is missing" : std::strerror(errno);
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.status = FileText::Status::NotRegular;
        out.reason = "is not a regular file";
        return out;
    }
    auto tooLarge = [&] {
        out.status = FileText::Status::TooLarge;
        out.reason = "is larger than " + std::to_string(maxBytes) + " bytes";
        out.text.clear();
    };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        tooLarge();
        return out;
    }
    out.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.status = FileText::Status::Failed;
            out.reason = std::strerror(errno);
            out.text.clear();
            break;
        }
        if (got == 0) {
            out.status = FileText::Status::Read;
            break;
        }
        // The file may grow while it is read: the cap holds for what is read, not only for its size at open.
        if (out.text.size() + static_cast<size_t>(got) > maxBytes) {
            tooLarge();
            break;
        }
        out.text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return out;
}

namespace {
// Whether a part of `file` below `root` is a link (or cannot be told): only then may the file lie outside
// the folder. The parts are looked at one by one up to the first that does not exist, since nothing under
// it exists either; without a link the file is inside, as it names no "..".
bool LinkBelow(const fs::path& root, const fs::path& file) {
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return true;  // not told apart: resolve the two
    fs::path at = root;
    for (const fs::path& part : relative) {
        at /= part;
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0) return errno != ENOENT && errno != ENOTDIR;
        if (S_ISLNK(status.st_mode)) return true;
    }
    return false;
}
}  // namespace

std::optional<fs::path> ContentFile(const fs::path& contentDir, std::string_view relative,
                                    std::string_view suffix, std::string_view what) {
    return FileInside(contentDir, relative, suffix, what, "the content folder");
}

std::optional<fs::path> FileInside(const fs::path& root, std::string_view relative, std::string_view suffix,
                                   std::string_view what, std::string_view folder) {
    auto refuse = [&](const std::string& why) -> std::optional<fs::path> {
        Debug::LogError(std::string(what) + " '" + std::string(relative) + "' " + why + "; refused");
        return std::nullopt;
    };
    if (relative.empty()) return std::nullopt;
    fs::path given(relative);
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory())
        return refuse("is absolute");
    for (const fs::path& part : given)
        if (part == "..") return refuse("leaves " + std::string(folder));
    fs::path file = root / given;
    file += std::string(suffix);
    if (!LinkBelow(root, file)) return file;
    // A link inside the folder may point out of it: compare the resolved forms.
    std::error_code error;
    fs::path base = fs::weakly_canonical(root, error);
    if (error) return file;
    if (base.filename().empty()) base = base.parent_path();
    fs::path resolved = fs::weakly_canonical(file, error);
    if (error) return file;
    auto [baseEnd, at] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end()) return refuse("leaves " + std::string(folder) + " through a link");
    return file;
}

}  // namespace engine
