#include "platform/plugin/fd_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace plugin {
namespace {

// Bytes of every value, NUL included, longer than one read.
std::string Binary(size_t size) {
  std::string bytes(size, '\0');
  // As 7 and 256 share no factor, 256 steps in a row give every byte value once.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
  return bytes;
}

TEST(FdIoTest, PipeCarriesEveryByteBothWays) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string sent = Binary(300000);
  std::error_code write_error;
  // A pipe may hold less than 300000 bytes, so writing must overlap with reading or it would
  // block.
  std::thread writer([&] {
    write_error = WriteAll(fds[1], sent);
    // Without this close, ReadAll would wait forever for the end.
    close(fds[1]);
  });
  std::string received = "kept:";
  const std::error_code read_error = ReadAll(fds[0], &received);
  writer.join();
  close(fds[0]);
  EXPECT_FALSE(write_error);
  EXPECT_FALSE(read_error);
  EXPECT_EQ(received, "kept:" + sent);
}

// A regular file holding `bytes`, removed when it goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& bytes) {
    char name[] = "/tmp/fd_io_test_XXXXXX";
    fd_ = mkstemp(name);
    unlink(name);
    EXPECT_GE(fd_, 0);
    EXPECT_FALSE(WriteAll(fd_, bytes));
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { close(fd_); }

  // The file open for reading at `offset`.
  int At(off_t offset) const {
    EXPECT_EQ(lseek(fd_, offset, SEEK_SET), offset);
    return fd_;
  }

 private:
  int fd_ = -1;
};

TEST(FdIoTest, RegularFileIsReadFromItsOffsetToItsEnd) {
  const std::string bytes = Binary(300000);
  const TemporaryFile file(bytes);
  for (const off_t offset : {off_t{0}, off_t{1000}, off_t{300000}, off_t{400000}}) {
    std::string received = "kept:";
    EXPECT_FALSE(ReadAll(file.At(offset), &received)) << offset;
    const size_t start = std::min<size_t>(static_cast<size_t>(offset), bytes.size());
    EXPECT_EQ(received, "kept:" + bytes.substr(start)) << offset;
  }
}

// A pipe whose given end is non-blocking.
struct Pipe {
  explicit Pipe(int nonblocking_end) {
    EXPECT_EQ(pipe(fds), 0);
    fcntl(fds[nonblocking_end], F_SETFL, O_NONBLOCK);
  }
  ~Pipe() {
    for (int fd : fds) close(fd);
  }
  int fds[2] = {-1, -1};
};

TEST(FdIoTest, NonBlockingReadWaitsForAWriterThatPauses) {
  Pipe pipe(0);
  const std::string sent = Binary(200000);
  std::thread writer([&] {
    EXPECT_FALSE(WriteAll(pipe.fds[1], sent.substr(0, 1000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(WriteAll(pipe.fds[1], sent.substr(1000)));
    close(pipe.fds[1]);
    pipe.fds[1] = -1;
  });
  std::string received;
  const std::error_code error = ReadAll(pipe.fds[0], &received);
  writer.join();
  EXPECT_FALSE(error);
  EXPECT_EQ(received, sent);
}

TEST(FdIoTest, NonBlockingWriteWaitsForAReaderThatPauses) {
  Pipe pipe(1);
  const std::string sent = Binary(1 << 20);
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(ReadAll(pipe.fds[0], &received));
  });
  const std::error_code error = WriteAll(pipe.fds[1], sent);
  close(pipe.fds[1]);
  pipe.fds[1] = -1;
  reader.join();
  EXPECT_FALSE(error);
  EXPECT_EQ(received, sent);
}

TEST(FdIoTest, EmptyWriteStillReachesTheStream) {
  EXPECT_EQ(WriteAll(-1, ""), std::errc::bad_file_descriptor);
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(WriteAll(full, ""), std::errc::no_space_on_device);
  close(full);
  Pipe pipe(1);
  EXPECT_FALSE(WriteAll(pipe.fds[1], ""));
}

TEST(FdIoTest, ErrorsCarryTheSystemsCode) {
  const int read_only = open("/dev/null", O_RDONLY);
  ASSERT_GE(read_only, 0);
  EXPECT_EQ(WriteAll(read_only, "x"), std::errc::bad_file_descriptor);
  close(read_only);

  const int write_only = open("/dev/null", O_WRONLY);
  ASSERT_GE(write_only, 0);
  std::string bytes;
  const std::error_code error = ReadAll(write_only, &bytes);
  close(write_only);
  EXPECT_EQ(error, std::errc::bad_file_descriptor);
  EXPECT_EQ(error.message(), "Bad file descriptor");
}

}  // namespace
}  // namespace plugin
