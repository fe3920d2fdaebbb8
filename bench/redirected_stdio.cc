/*
 * Swaps descriptors 0 to 2 for a file and /dev/null, keeping duplicates from which the destructor
 * restores them.
 */
#include "bench/redirected_stdio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace bench {

RedirectedStdio::RedirectedStdio(const std::string& input_path) {
  const int input = open(input_path.c_str(), O_RDONLY);
  const int null_output = open("/dev/null", O_WRONLY);
  if (input >= 0 && null_output >= 0) {
    // Text still buffered must leave before the descriptors change, or it would end up in
    // /dev/null.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (int fd = 0; fd < 3; ++fd) saved_[fd] = dup(fd);
    dup2(input, STDIN_FILENO);
    dup2(null_output, STDOUT_FILENO);
    dup2(null_output, STDERR_FILENO);
  }
  if (input >= 0) close(input);
  if (null_output >= 0) close(null_output);
}

RedirectedStdio::~RedirectedStdio() {
  for (int fd = 0; fd < 3; ++fd) {
    // A negative entry means that nothing was saved for this descriptor.
    if (saved_[fd] < 0) continue;
    dup2(saved_[fd], fd);
    close(saved_[fd]);
  }
}

void RedirectedStdio::Rewind() const { lseek(STDIN_FILENO, 0, SEEK_SET); }

}  // namespace bench
