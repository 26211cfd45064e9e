#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "output/LiveStaging.h"
#include "output/Replacing.h"
#include "output/Staging.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

void Touch(const std::string& path, std::chrono::seconds ahead) {
  fs::last_write_time(path, fs::file_time_type::clock::now() + ahead);
}

}  // namespace

TEST(Staging, CopiesEveryFileIntoANewDirectory) {
  TempDir t;
  const std::string big = Noise(3 * 10240 + 17, 1);  // several blocks and a tail
  WriteBytes(t / "src/a.gif", big);
  WriteBytes(t / "src/sub/empty.au", "");
  WriteBytes(t / "src/exact.bin", Noise(10240, 2));
  TestPlatform p;
  const std::string out = t / "deep/stage/";  // parents missing too
  ASSERT_TRUE(StageFiles(p, {t / "src/a.gif", t / "src/sub/empty.au", t / "src/exact.bin"}, out));
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(ReadBytes(out + "a.gif"), big);
  EXPECT_TRUE(fs::is_regular_file(out + "empty.au"));
  EXPECT_EQ(fs::file_size(out + "empty.au"), 0u);
  EXPECT_EQ(ReadBytes(out + "exact.bin"), Noise(10240, 2));
  EXPECT_FALSE(fs::exists(out + "sub"));  // folders of the source are not reproduced
}

TEST(Staging, DirectoryThatCannotBeMadeFailsWithoutMessage) {
  TempDir t;
  WriteBytes(t / "file", "x");
  WriteBytes(t / "a.gif", "a");
  TestPlatform p;
  EXPECT_FALSE(StageFiles(p, {t / "a.gif"}, t / "file/sub/"));
  EXPECT_TRUE(p.messages.empty());
}

TEST(Staging, MissingSourceAsksRetryOrCancel) {
  TempDir t;
  WriteBytes(t / "a.gif", "first");
  const std::string missing = t / "img/b.gif";
  const std::string out = t / "out/";

  // Retry after the file turned up copies it and goes on.
  {
    TestPlatform p;
    p.answers = {IdRetry};
    p.onMessage = [&](const TestPlatform::Message&) { WriteBytes(missing, "second"); };
    ASSERT_TRUE(StageFiles(p, {t / "a.gif", missing}, out));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "File '" + missing + "' is missing!");
    EXPECT_EQ(p.messages[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ReadBytes(out + "b.gif"), "second");
    fs::remove_all(out);
    fs::remove(missing);
  }
  // Cancel gives false; what was copied before stays, nothing after is copied.
  {
    WriteBytes(t / "c.gif", "third");
    TestPlatform p;
    p.answers = {IdRetry, IdCancel};
    EXPECT_FALSE(StageFiles(p, {t / "a.gif", missing, t / "c.gif"}, out));
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(ReadBytes(out + "a.gif"), "first");
    EXPECT_FALSE(fs::exists(out + "c.gif"));
  }
}

TEST(Staging, FailedCopyAsksRetryOrCancel) {
  TempDir t;
  WriteBytes(t / "a.gif", "image");
  const std::string out = t / "out/";
  fs::create_directories(out + "a.gif");  // a folder where the copy should go
  TestPlatform p;
  p.answers = {IdRetry, IdCancel};
  EXPECT_FALSE(StageFiles(p, {t / "a.gif"}, out));
  ASSERT_EQ(p.messages.size(), 2u);
  EXPECT_EQ(p.messages[0].text, "Unable to copy file '" + (t / "a.gif") + "' to '" + out +
                                    "a.gif'! (the target is not a regular file)");
  EXPECT_EQ(p.messages[0].buttons, MsgButtons::RetryCancel);
  EXPECT_EQ(p.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(fs::is_directory(out + "a.gif"));

  // Retry once the way is clear.
  TestPlatform q;
  q.answers = {IdRetry};
  q.onMessage = [&](const TestPlatform::Message&) { fs::remove_all(out + "a.gif"); };
  EXPECT_TRUE(StageFiles(q, {t / "a.gif"}, out));
  EXPECT_EQ(q.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(out + "a.gif"), "image");
}

TEST(Staging, SourceThatIsAFolderCannotBeCopied) {
  TempDir t;
  fs::create_directories(t / "folder.gif");
  TestPlatform p;
  EXPECT_FALSE(StageFiles(p, {t / "folder.gif"}, t / "out/"));
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0].text.rfind("Unable to copy file", 0), 0u);
  EXPECT_FALSE(fs::exists(t / "out/folder.gif"));
}

// A staged copy is up to date only while it holds the source's bytes,
// whatever the times of either file say (the sender of a file chose them).
TEST(Staging, CopyIsKeptOnlyWhileItHoldsTheSourcesBytes) {
  TempDir t;
  const std::string src = t / "a.gif";
  const std::string out = t / "out/";
  const std::string bytes = "GIF89a v2" + Noise(70000, 3);  // more than one block compared
  const struct {
    const char* staged;  // nullptr: no copy yet; "=": the source's bytes
    int stagedAhead;     // seconds the staged copy's time lies after the source's
    StageResult result;
  } cases[] = {
      {nullptr, 0, StageResult::Copied},         {"=", -7200, StageResult::UpToDate},
      {"=", 7200, StageResult::UpToDate},        {"GIF89a v1", 7200, StageResult::Copied},
      {"GIF89a v1", -7200, StageResult::Copied}, {"", 7200, StageResult::Copied},
      {"tail", 7200, StageResult::Copied},  // the source's bytes with another last byte
  };
  for (const auto& c : cases) {
    WriteBytes(src, bytes);
    fs::remove_all(out);
    fs::create_directories(out);
    if (c.staged) {
      std::string staged = std::string(c.staged) == "=" ? bytes : c.staged;
      if (std::string(c.staged) == "tail") staged = bytes.substr(0, bytes.size() - 1) + "!";
      WriteBytes(out + "a.gif", staged);
      Touch(src, std::chrono::seconds(-3600));
      Touch(out + "a.gif", std::chrono::seconds(-3600 + c.stagedAhead));
    }
    TestPlatform p;
    EXPECT_EQ(StageFile(p, src, out), c.result) << (c.staged ? c.staged : "none");
    EXPECT_EQ(ReadBytes(out + "a.gif"), bytes) << (c.staged ? c.staged : "none");
    EXPECT_TRUE(p.messages.empty());
  }
}

// Where the copies come from: below the project's folder once links and '..'
// are resolved, or the program's own files by their real place.
TEST(Replacing, NamesTheFilesFromOutsideTheProjectsFolder) {
  TempDir t;
  for (const char* f : {"proj/a.gif", "proj/sub/b.gif", "secret/c.gif", "prog/VelkoButton.class",
                        "prog/velkobutton.js", "prog/other.gif", "proj-twin/d.gif"})
    WriteBytes(t / f, "x");
  const bool links = LinksCanBeMade();
  if (links) {
    fs::create_symlink(t / "secret/c.gif", t / "proj/link.gif");
    fs::create_symlink(t / "secret", t / "proj/folder");
    fs::create_symlink(t / "prog/velkobutton.js", t / "proj/velkobutton.js");
  }
  const std::string prog = t / "prog/";
  const std::vector<std::string> inside = {t / "proj/a.gif", t / "proj/sub/b.gif",
                                           t / "proj/sub/../a.gif", t / "proj/missing.gif"};
  // A link to the program's runtime is the runtime.
  const std::vector<std::string> program = {
      t / "prog/VelkoButton.class", t / "proj/../prog/velkobutton.js", t / "proj/velkobutton.js"};
  const std::vector<std::string> outside = {t / "secret/c.gif",   t / "proj/../secret/c.gif",
                                            t / "proj/link.gif",  t / "proj/folder/c.gif",
                                            t / "prog/other.gif", t / "prog/../secret/c.gif",
                                            t / "proj-twin/d.gif"};
  // Where links cannot be made, the names through them are left out.
  const auto linked = [&](const std::string& name) {
    return !links && (name == t / "proj/link.gif" || name == t / "proj/folder/c.gif" ||
                      name == t / "proj/velkobutton.js");
  };
  std::vector<std::string> all, expected;
  for (const auto* list : {&inside, &program, &outside})
    for (const std::string& name : *list)
      if (!linked(name)) all.push_back(name);
  for (const std::string& name : outside)
    if (!linked(name)) expected.push_back(name);
  EXPECT_EQ(FilesOutside(all, t / "proj/p.but", prog), expected);
  // A project never saved has no folder: all but the program's own files.
  std::vector<std::string> unsaved(std::begin(inside), std::end(inside));
  unsaved.insert(unsaved.end(), expected.begin(), expected.end());
  EXPECT_EQ(FilesOutside(all, "", prog), unsaved);
  if (!links) GTEST_SKIP() << "the names through links: " << kNoLinks;
}

TEST(Staging, FileAlreadyInTheDirectoryIsLeftAsItIs) {
  // Staging into the folder that holds the files must not delete them.
  TempDir t;
  const std::string src = t / "a.gif";
  WriteBytes(src, "keep me");
  Touch(src, std::chrono::seconds(3600));
  TestPlatform p;
  EXPECT_EQ(StageFile(p, src, t.dir()), StageResult::UpToDate);
  EXPECT_TRUE(StageFiles(p, {src}, t.dir()));
  EXPECT_EQ(ReadBytes(src), "keep me");
  EXPECT_TRUE(p.messages.empty());
}

TEST(Staging, NameIsTakenAfterEitherSeparator) {
  TempDir t;
  // A stored Windows path: the file name follows the last backslash.
  const std::string src = t / "dir\\pic.gif";
  WriteBytes(src, "p");
  TestPlatform p;
  fs::create_directories(t / "out");
  EXPECT_EQ(StageFile(p, src, t / "out/"), StageResult::Copied);
  EXPECT_EQ(ReadBytes(t / "out/pic.gif"), "p");
}

TEST(FileOps, BlockCopyNeverOverwrites) {
  TempDir t;
  WriteBytes(t / "a", "new");
  WriteBytes(t / "b", "old");
  EXPECT_FALSE(fileops::BlockCopy(t / "a", t / "b"));
  EXPECT_EQ(ReadBytes(t / "b"), "old");
  EXPECT_FALSE(fileops::BlockCopy(t / "missing", t / "c"));
  EXPECT_FALSE(fs::exists(t / "c"));
  EXPECT_TRUE(fileops::CopyOverwriting(t / "a", t / "b"));
  EXPECT_EQ(ReadBytes(t / "b"), "new");
  EXPECT_FALSE(fileops::CopyOverwriting(t / "a", t / "a"));
  EXPECT_EQ(ReadBytes(t / "a"), "new");
}

// Only what a page can use may be published: judged by the first bytes, never
// by the name.
TEST(Staging, ResourcesAreJudgedByTheirFirstBytes) {
  using namespace std::string_literals;
  TempDir t;
  const struct {
    std::string bytes;
    ResourceKind kind;
  } cases[] = {
      {"GIF87a.."s, ResourceKind::Image},
      {"GIF89a.."s, ResourceKind::Image},
      {"\xFF\xD8\xFF\xE0"s, ResourceKind::Image},
      {"\x89PNG\r\n\x1A\n"s, ResourceKind::Image},
      {"BM6\0"s, ResourceKind::Image},
      {"RIFF\4\0\0\0WEBPVP8 "s, ResourceKind::Image},
      {"\xEF\xBB\xBF <?xml version=\"1.0\"?>\n<svg xmlns="s, ResourceKind::Image},
      {".snd\0\0\0\x18"s, ResourceKind::Sound},
      {"RIFF\4\0\0\0WAVEfmt "s, ResourceKind::Sound},
      {"ID3\4\0"s, ResourceKind::Sound},
      {"\xFF\xFB\x90\x64"s, ResourceKind::Sound},
      {"OggS\0\2"s, ResourceKind::Sound},
      {"Script0=+100 Background;+\r\n"s, ResourceKind::InputFile},
      {"root:x:0:0:root:/root:/bin/bash\n"s, ResourceKind::Other},
      {"-----BEGIN OPENSSH PRIVATE KEY-----\n"s, ResourceKind::Other},
      {"<html><body><svg></svg></body></html>"s, ResourceKind::Other},
      {"<!-- drawn -->\n<!DOCTYPE svg>\n<svg>"s, ResourceKind::Image},
      {"Script=x"s, ResourceKind::Other},
      {""s, ResourceKind::Other},
      {"RIFF\4\0\0\0AVI LIST"s, ResourceKind::Other},
  };
  int i = 0;
  for (const auto& c : cases) {
    const std::string path = t / ("file" + std::to_string(i++) + ".gif");
    WriteBytes(path, c.bytes);
    EXPECT_EQ(SniffResource(path), c.kind) << c.bytes;
  }
  fs::create_directories(t / "folder.gif");
  EXPECT_EQ(SniffResource(t / "folder.gif"), ResourceKind::Other);
  EXPECT_EQ(SniffResource(t / "missing.gif"), ResourceKind::Other);
}

// The live view's files: copied once, again only when changed on disk (then
// named, so the page reads them anew), and never a question: a missing file
// or one that is no media is left out (names that differ only in case are
// tested with the file gate).
TEST(LiveStaging, CopiesWhatChangedAndAsksNothing) {
  TempDir t;
  const std::string gif = "GIF89a" + Noise(40, 1);
  WriteBytes(t / "a/pic.gif", gif);
  WriteBytes(t / "a/notes.txt", "not an image");
  WriteBytes(t / "prog/velkobutton.js", "'use strict';");
  LiveStaging live(t / "live", t / "prog/");
  const std::vector<std::string> files = {t / "a/pic.gif", t / "a/notes.txt", t / "a/missing.png",
                                          t / "prog/velkobutton.js"};
  EXPECT_TRUE(live.Update(files).empty());
  EXPECT_EQ(ReadBytes(live.folder() + "pic.gif"), gif);
  EXPECT_TRUE(fs::exists(live.folder() + "velkobutton.js"));
  for (const char* absent : {"notes.txt", "missing.png"})
    EXPECT_FALSE(fs::exists(live.folder() + absent)) << absent;
  EXPECT_TRUE(live.Update(files).empty()) << "nothing changed";
  WriteBytes(t / "a/pic.gif", "GIF89a redrawn");
  EXPECT_EQ(live.Update(files), std::vector<std::string>{"pic.gif"});
  EXPECT_EQ(ReadBytes(live.folder() + "pic.gif"), "GIF89a redrawn");
  ASSERT_TRUE(live.WritePage("~live.html", "<HTML>"));
  EXPECT_EQ(ReadBytes(live.folder() + "~live.html"), "<HTML>");
}
