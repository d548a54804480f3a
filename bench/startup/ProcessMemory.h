#pragma once

#include <sys/types.h>

#include <optional>

namespace lingxi::bench {

// Peak resident memory (VmHWM) of a running process in KiB; nothing once it is gone.
std::optional<long> PeakResidentKib(pid_t process);

// Resident memory of the process's own (anonymous) pages (RssAnon) in KiB, without the
// mapped files shared with other processes; nothing once it is gone.
std::optional<long> AnonymousResidentKib(pid_t process);

// The processor time a process has used so far, in clock ticks; nothing once it is gone.
std::optional<long long> ProcessorTicks(pid_t process);

}  // namespace lingxi::bench
