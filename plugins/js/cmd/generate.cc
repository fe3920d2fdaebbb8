#include "plugins/js/cmd/generate.h"

#include <signal.h>
#include <unistd.h>

#include "platform/plugin/input_file.h"
#include "platform/plugin/input_service.h"
#include "platform/plugin/service_text.h"
#include "plugins/js/generator/generator.h"
#include "plugins/js/partials/client.h"

namespace cmd {
namespace {

// One write to standard error, with the broken-pipe signal ignored meanwhile
// so that a reader gone away only fails the write.
void WriteToStandardError(std::string_view trace) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction previous = {};
  const bool ignoring = sigaction(SIGPIPE, &ignore, &previous) == 0;
  [[maybe_unused]] const ssize_t written =
      write(STDERR_FILENO, trace.data(), trace.size());
  if (ignoring) sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace

std::optional<platform::Error> Generate(plugin::InputRequest& request) {
  return GenerateTracingTo(request, WriteToStandardError);
}

std::optional<platform::Error> GenerateTracingTo(plugin::InputRequest& request,
                                                 const TraceSink& sink) {
  for (const plugin::InputFile* file : request.Files) {
    if (!file->Generate) continue;
    const auto gen = generator::FromInputFile(*file);
    for (const plugin::InputService* service : file->Services) {
      if (sink) sink(plugin::ServiceText(*service));
    }
    const auto client = partials::NewClient();
    // Standing as the interface, the client partial is held as a copy.
    const auto held = *client;
    gen->AppendPartial({held});
  }
  return std::nullopt;
}

}  // namespace cmd
