/*
 * Takes two capabilities from the calling thread and gives them back on destruction, so file
 * permissions bind even a test run as root. Constructor and destructor must run on the same
 * thread, as each acts on its caller alone. A failed call is fatal, since tests would otherwise
 * run with the wrong powers.
 */
#include "support/strict_permissions.h"

#include "engine/text/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace orsk {
namespace {

// The system calls themselves, as they act on the calling thread alone: this one, which runs the game's reads.
__user_cap_header_struct ThisThread() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }

} // namespace

StrictPermissions::StrictPermissions() {
    __user_cap_header_struct header = ThisThread();
    if (syscall(SYS_capget, &header, held) != 0) {
        Fatal("Cannot read this thread's capabilities: {0}", std::strerror(errno));
    }
    __user_cap_data_struct strict[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(held), std::end(held), std::begin(strict));
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // Only the effective bits are cleared. The permitted ones stay, and they are what lets the
        // destructor raise the powers again.
        strict[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
    }
    if (syscall(SYS_capset, &header, strict) != 0) {
        Fatal("Cannot drop this thread's capabilities: {0}", std::strerror(errno));
    }
}

StrictPermissions::~StrictPermissions() {
    __user_cap_header_struct header = ThisThread();
    if (syscall(SYS_capset, &header, held) != 0) {
        Fatal("Cannot restore this thread's capabilities: {0}", std::strerror(errno));
    }
}

} // namespace orsk
