/*
 * Checks isBrowsableVolume against a table of mount root paths and file system types. The table
 * marks user data, removable and network mounts as browsable, and system and pseudo file systems
 * as not browsable. The two vfat cases, one under /media and one at /boot/efi, get opposite
 * answers, so the decision depends on the path as well as the type. A plain file path is also
 * expected to be refused.
 */
#include "catalogue/BrowsableVolume.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

struct VolumeCase {
    const char* rootPath;
    const char* type;
    bool browsable;

    // Lets googletest name each failing case by its root path and type instead of raw bytes.
    friend void PrintTo(const VolumeCase& volume, std::ostream* out) { *out << volume.rootPath << ' ' << volume.type; }
};

class Volumes : public testing::TestWithParam<VolumeCase> {};

TEST_P(Volumes, AreBrowsableWhenTheUserKeepsFilesThere)
{
    EXPECT_EQ(isBrowsableVolume(QString::fromLatin1(GetParam().rootPath), GetParam().type), GetParam().browsable);
}

INSTANTIATE_TEST_SUITE_P(Mounts, Volumes,
                         testing::Values(VolumeCase{"/media/anna/CARD", "vfat", true},
                                         VolumeCase{"/run/media/anna/USB", "exfat", true},
                                         VolumeCase{"/mnt/share", "cifs", true},
                                         VolumeCase{"/data", "ext4", true},
                                         VolumeCase{"/proc", "proc", false},
                                         VolumeCase{"/sys/fs/cgroup", "cgroup2", false},
                                         VolumeCase{"/run/user/1000", "tmpfs", false},
                                         VolumeCase{"/snap/core/123", "squashfs", false},
                                         VolumeCase{"/boot/efi", "vfat", false},
                                         VolumeCase{"/etc/hosts", "ext4", false}));

} // namespace
} // namespace glimmora
