#pragma once

#include <linux/capability.h>

namespace orsk {

/// While it lives, the calling thread obeys the files' permissions as any other user must, root included: it gives up
/// the power to read and search past them, and takes it back at the end. With a file of mode 0, that is a file that
/// belongs to another user.
class StrictPermissions {
public:
    StrictPermissions();
    ~StrictPermissions();
    StrictPermissions(const StrictPermissions&) = delete;
    StrictPermissions& operator=(const StrictPermissions&) = delete;

private:
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3]{};
};

} // namespace orsk
