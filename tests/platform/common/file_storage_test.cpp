/*
 * Runs a storage rooted in a temporary folder against real files, checking that a write replaces
 * the whole file, that a refused write leaves no extra entry, and that paths reaching outside the
 * root, or naming the root itself, fail for reading, writing and deleting alike.
 */
#include "platform/common/file_storage.h"

#include <gtest/gtest.h>

#include "platform/common/files.h"
#include "platform/common/temporary_folder.h"

namespace Platform {
namespace {

class FileStorageTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  FileStorage storage{folder.path() / "data", folder.path() / "shipped"};
};

TEST_F(FileStorageTest, ReplacesFilesAndReportsFailureWithoutLeavingDrafts) {
  ASSERT_TRUE(storage.Write("a/b/file", "the longer, older text"));
  ASSERT_TRUE(storage.Write("a/b/file", "new"));
  EXPECT_EQ(storage.Read("a/b/file"), "new");

  EXPECT_FALSE(storage.Write("a/b", "a folder is in the way"));
  EXPECT_EQ(storage.Read("a/b"), std::nullopt);
  // The one entry is the folder "b"; a draft left by the refused write would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "data/a"), {}), 1);
}

TEST_F(FileStorageTest, NoPathLeadsOutOfItsRoot) {
  // It lies one level above the root "data", just where "../secret" would lead.
  const std::string outside = folder.path() / "secret";
  ASSERT_TRUE(ReplaceFile(outside, "kept"));
  ASSERT_TRUE(storage.Write("a/file", "kept"));
  for (const char* path : {outside.c_str(), "../secret", "a/../../secret", "", ".", "a/..", "./"}) {
    EXPECT_EQ(storage.Read(path), std::nullopt) << path;
    EXPECT_FALSE(storage.Write(path, "lost")) << path;
    EXPECT_FALSE(storage.Delete(path)) << path;
  }
  EXPECT_EQ(ReadFile(outside), "kept");
  EXPECT_EQ(storage.Read("a/file"), "kept");
}

}  // namespace
}  // namespace Platform
