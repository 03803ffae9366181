#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolix {

// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the suite at the same time out of each other's way.
        std::string name = "tarvolix-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/')
                c = '_';
        root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string path(const std::string& name) const { return (root / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every path below the folder, relative to it.
    std::set<std::string> contents() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            names.insert(entry.path().lexically_relative(root).string()); // a link as itself
        return names;
    }

    // A named pipe and, where the test runs as root, a device node (the null device's numbers)
    // in the folder; never anything under /dev.
    void makePipe(const std::string& name) const { ASSERT_EQ(::mkfifo(path(name).c_str(), 0644), 0); }
    bool makeDevice(const std::string& name) const {
        return ::geteuid() == 0 && ::mknod(path(name).c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
    }

  private:
    std::filesystem::path root;
};

// A tmpfs of a few kilobytes mounted on a folder, for a drive that is full or read-only: permissions
// do not stop root, a drive does. Only root can mount; elsewhere (or where mounting is not allowed)
// `mounted` is false and the test skips.
class SmallDrive {
  public:
    SmallDrive(const std::string& folder, std::size_t bytes) : folder(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(bytes);
        mounted = ::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDrive() {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;

    bool makeReadOnly() const {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Writes a file until the drive has no byte left.
    void fill() const {
        std::ofstream out(folder + "/filler", std::ios::binary);
        const std::string block(512, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
        out.close();
        const std::string byte(1, 'x');
        std::ofstream rest(folder + "/filler", std::ios::binary | std::ios::app);
        while (rest.write(byte.data(), 1) && rest.flush()) {
        }
    }

    bool mounted = false;

  private:
    std::string folder;
};

} // namespace tarvolix
