// A file descriptor that closes itself: one owner, closed once, at the end of its scope.
#pragma once

#include <unistd.h>

namespace sorvan {

class FileDescriptor {
public:
    // fd < 0 (a failed open) owns nothing.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace sorvan
