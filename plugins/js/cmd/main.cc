#include "platform/plugin/process.h"
#include "plugins/js/cmd/generate.h"

int main(int argc, char** argv) { plugin::RunProcess(argc, argv, cmd::Generate); }
