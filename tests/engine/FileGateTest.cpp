// The file gate: every reader of a file a project names lets through only
// what its policy allows, and stages that as the user's own.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "core/Keywords.h"
#include "core/Messages.h"
#include "core/SafeFile.h"
#include "core/os/Os.h"
#include "output/FileGate.h"
#include "output/LiveStaging.h"
#include "output/PublishFolder.h"
#include "output/Staging.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A TrueType font of one table, whole.
std::string TinyFont() {
  return "\x00\x01\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00"s      // version, one table
         "head\x00\x00\x00\x00\x00\x00\x00\x1C\x00\x00\x00\x04"s  // at 28, 4 bytes
         "\x00\x01\x00\x00"s;
}

// A WOFF header saying it is `length` bytes of one table.
std::string Woff(char length) {
  return "wOFF\x00\x01\x00\x00\x00\x00\x00"s + length + "\x00\x01\x00\x00"s +
         std::string(28, '\0') + std::string(20, '\0');
}

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    names.insert(os::Utf8Of(e.path().filename()));
  return names;
}

// Windows keeps no permission bits, only whether a file may be written (a
// copy there is private by the user's own folder): folders and files that
// may be written, as the layer describes them.
#ifdef _WIN32
constexpr bool kPermissionBits = false;
#else
constexpr bool kPermissionBits = true;
#endif
constexpr unsigned kWindowsFolderMode = 0777, kWindowsFileMode = 0666;

unsigned ModeOf(const std::string& path) {
  os::FileInfo info;
  return os::InfoOf(path, info) ? info.mode : 0;
}

// Puts a link to `to` in place of `path`, as another program may at any moment.
void Relink(const std::string& path, const std::string& to) {
  fs::remove(path);
  fs::create_symlink(to, path);
}

}  // namespace

// What a name and its content together pass as.
TEST(FileGate, NameAndContentDecideTogether) {
  TempDir t;
  const FileGate gate(t / "prog/");
  const std::string gif = "GIF89a\x01\x00\x01\x00"s;
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  const struct {
    const char* name;
    std::string bytes;
    GateRefusal refusal;
    GateKind expected = GateKind::None;  // what the page uses it as
  } cases[] = {
      {"pic.gif", gif, GateRefusal::None},
      {"PIC.JPEG", gif, GateRefusal::None},  // a GIF by another image's name is still an image
      {"pic.svg", gif, GateRefusal::NameMisfit},
      {"pic", gif, GateRefusal::NameMisfit},
      {"pic.au", gif, GateRefusal::NameMisfit},
      {"pic.php.gif", gif, GateRefusal::ServedName},
      {"pic.gif;.PHP", gif, GateRefusal::ServedName},
      {"x.php.", gif, GateRefusal::ServedName},
      {".htaccess", gif, GateRefusal::ServedName},
      {"page.shtml", gif, GateRefusal::ServedName},
      {"s.au", ".snd\0\0\0\x18"s, GateRefusal::None},
      {"s.ogg", "OggS\0\2"s, GateRefusal::None},
      {"s.wav", ".snd\0\0\0\x18"s, GateRefusal::None},
      {"s.gif", ".snd\0\0\0\x18"s, GateRefusal::NameMisfit},
      {"params.txt", "Script0=+1\r\n", GateRefusal::None, GateKind::InputFile},
      {"params", "Script0=+1\r\n", GateRefusal::None, GateKind::InputFile},
      // Parameters only where the page reads them; what a server reads its
      // settings from never, whatever it holds.
      {"params.txt", "Script0=+1\r\n", GateRefusal::WrongKind},
      {"params.txt", "Script0=+1\r\n", GateRefusal::WrongKind, GateKind::Image},
      {"php.ini", "Script1=x\nauto_prepend_file=x", GateRefusal::ServedName, GateKind::Image},
      {"web.config", "Script1=x\n<configuration/>", GateRefusal::ServedName, GateKind::Image},
      {"PHP5.INI", "Script1=x\n", GateRefusal::ServedName, GateKind::InputFile},
      {"Web.Config. ", "Script1=x\n", GateRefusal::ServedName, GateKind::InputFile},
      {"pic.gif", gif, GateRefusal::WrongKind, GateKind::Sound},
      {"s.au", ".snd\0\0\0\x18"s, GateRefusal::WrongKind, GateKind::Image},
      {"f.ttf", TinyFont(), GateRefusal::WrongKind, GateKind::InputFile},
      {"params.gif", "Script0=+1\r\n", GateRefusal::NameMisfit},
      {"notes.txt", "just text", GateRefusal::NotMedia},
      {"f.ttf", TinyFont(), GateRefusal::None},
      {"f.gif", TinyFont(), GateRefusal::NameMisfit},
      {"f.ttf", "true text, no font at all\n", GateRefusal::NotMedia},
      {"f.ttf", TinyFont().substr(0, 30), GateRefusal::NotMedia},  // its table runs past the end
      {"f.otf", "OTTO\x00\x00"s + std::string(26, '\0'), GateRefusal::NotMedia},  // no tables
      {"f.woff", Woff(64), GateRefusal::None},
      {"f.woff", Woff(99), GateRefusal::NotMedia},
      {"a.svg",
       svg + "<!-- note --><rect width='1' height=\"1\"/><style><![CDATA[a{}]]></style></svg>",
       GateRefusal::None},
      {"a.gif", svg + "</svg>", GateRefusal::NameMisfit},
      {"a.svg", svg + "<script>alert(1)</script></svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<svg:SCRIPT xmlns:svg='x'/></svg>", GateRefusal::ActiveSvg},
      {"a.svg", "<svg onload=\"alert(1)\"/>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<rect\nOnClick = 'x'/></svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<a href=\"jav&#x61;script:alert(1)\">x</a></svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<a xlink:href=\"java&#9;script:x\">x</a></svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<set attributeName=\"href\" to=\"JavaScript:x\"/></svg>",
       GateRefusal::ActiveSvg},
      {"a.svg", svg + "<set attributeName=\"onclick\" to=\"x\"/></svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<foreignObject><div/></foreignObject></svg>", GateRefusal::ActiveSvg},
      // A document type with declarations of its own is not read further.
      {"a.svg", "<!DOCTYPE svg [ ]>\n" + svg + "</svg>", GateRefusal::ActiveSvg},
      {"a.svg", svg + "<rect width=1/></svg>", GateRefusal::ActiveSvg},  // not read further
      {"a.svg", "<?xml version=\"1.0\"?>" + svg + "</svg>", GateRefusal::None},
      {"a.svg", "<?xml-stylesheet type=\"text/xsl\" href=\"b.svg\"?>" + svg + "</svg>",
       GateRefusal::ActiveSvg},
      {"b.svg",
       "<svg xsl:version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
       "xmlns=\"http://www.w3.org/2000/svg\"><xsl:element name=\"script\"/></svg>",
       GateRefusal::ActiveSvg},
  };
  int i = 0;
  for (const auto& c : cases) {
    const std::string folder = t / std::to_string(i++);
    WriteBytes(folder + "/" + c.name, c.bytes);
    const GateResult r = gate.Check(folder + "/" + c.name, c.expected);
    EXPECT_EQ(r.refusal, c.refusal) << c.name << ": " << c.bytes;
    EXPECT_EQ(r.allowed(), c.refusal == GateRefusal::None) << c.name;
    if (r.allowed()) {
      EXPECT_EQ(r.path, fs::canonical(folder + "/" + c.name).string());
    }
    EXPECT_EQ(r.message.empty(), r.allowed()) << c.name;
  }
  // The program's own files by their real paths, whatever they hold; a
  // name that only begins like the program's folder is no program file.
  WriteBytes(t / "prog/velkobutton.js", "'use strict';");
  WriteBytes(t / "prog/tool.js", "'use strict';");
  const FileGate withProgram(t / "prog/");
  EXPECT_EQ(withProgram.Check(t / "prog/../prog/./velkobutton.js").kind, GateKind::Program);
  EXPECT_EQ(withProgram.Check(t / "prog/tool.js").refusal, GateRefusal::ServedName);
  EXPECT_EQ(withProgram.Check(t / "prog/missing.gif").status, GateStatus::Missing);
  EXPECT_EQ(ShowControlCharacters("a\nb\x7F\x01"), "a^Jb^?^A");
  if (!LinksCanBeMade()) GTEST_SKIP() << "the program's file through links: " << kNoLinks;
  // A program file passes as one only by its own name: a link that serves
  // it as a page or a script of its own is judged as any other file.
  fs::create_directories(t / "proj");
  const struct {
    const char* link;
    GateRefusal refusal;
  } links[] = {
      {"velkobutton.js", GateRefusal::None},
      {"run.php", GateRefusal::ServedName},
      {"index.htm", GateRefusal::ServedName},
      {"run.gif", GateRefusal::NotMedia},
  };
  for (const auto& l : links) {
    const std::string link = t / ("proj/"s + l.link);
    fs::create_symlink(t / "prog/velkobutton.js", link);
    const GateResult r = withProgram.Check(link, GateKind::Program);
    EXPECT_EQ(r.refusal, l.refusal) << l.link;
    EXPECT_EQ(r.kind, l.refusal == GateRefusal::None ? GateKind::Program : GateKind::None);
  }
}

// Every reader of a project's files, given hostile names: what passes is
// copied (privately where it is staged), and nothing else is copied anywhere.
TEST_F(NewProject, EveryReaderAsksTheFileGate) {
  TempDir t;
  const unsigned umaskBefore = os::SetNewFileMask(0);  // copies are private whatever the umask
  const std::string prog = t / "prog/";
  platform.programDir = prog;
  const std::set<std::string> programFiles = {"VelkoButton.class", "VelkoButton.jar",
                                              "VelkoButton.cab", "VelkoJfc2.class",
                                              "velkobutton.js"};
  for (const std::string& f : programFiles) WriteBytes(prog + f, "program file");
  const std::string gif = "GIF89a\x01\x00\x01\x00"s;
  WriteBytes(prog + "templates/tpl/logo.gif", gif);
  const std::string key = t / "home/.ssh/id_rsa";
  WriteBytes(key, "-----BEGIN OPENSSH PRIVATE KEY-----\n");
  WriteBytes(t / "home/private.gif", gif);
  for (const std::string& f : {key, t / "home/private.gif"}) fs::permissions(f, fs::perms(0600));
  const std::string proj = t / "proj/";
  WriteBytes(proj + "ok.gif", gif);
  WriteBytes(proj + "ok.au", ".snd\0\0\0\x18\0\0\0\0\0\0\0\1\0\0\x1F\x40\0\0\0\1"s);
  WriteBytes(proj + "font.ttf", TinyFont());
  WriteBytes(proj + "a\nb.gif", gif);
  WriteBytes(proj + "index.html", "GIF89a<script>alert(1)</script>");
  WriteBytes(proj + "app.js", "GIF89a=1;alert(1)");
  WriteBytes(proj + "logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"alert(1)\"/>");
  WriteBytes(proj + "fake.ttf", "true, this is only text\n");
  WriteBytes(proj + "big.gif", gif);
  fs::resize_file(proj + "big.gif", std::uintmax_t(1) << 30);  // sparse
  const std::set<std::string> linked = {proj + "link.gif", proj + "run.php", proj + "index.htm"};
  const bool links = LinksCanBeMade();
  if (links) {
    fs::create_symlink(key, proj + "link.gif");
    fs::create_symlink(prog + "velkobutton.js", proj + "run.php");
    fs::create_symlink(prog + "velkobutton.js", proj + "index.htm");
  }
  WriteBytes(proj + "php.ini", "Script1=x\nauto_prepend_file=/etc/passwd\n");
  WriteBytes(proj + "web.config", "Script1=x\n<configuration/>\n");
  WriteBytes(proj + "params.txt", "Script1=x\n");
  const std::string viaCwd = "/proc/self/cwd/" + fs::relative(key, fs::current_path()).string();
  const bool proc = fs::exists("/proc/self/cwd");

  const struct {
    const char* what;
    std::string name;
    GateRefusal refusal;
  } rows[] = {
      {"program folder and ../", prog + "../home/.ssh/id_rsa", GateRefusal::NotMedia},
      {"/proc/self/cwd", viaCwd, GateRefusal::NotMedia},
      {"a link to a private file", proj + "link.gif", GateRefusal::NotMedia},
      {"a private file", key, GateRefusal::NotMedia},
      {"a control character", proj + "a\nb.gif", GateRefusal::ControlCharacter},
      {"templates and ../", prog + "templates/../../home/.ssh/id_rsa", GateRefusal::NotMedia},
      {"a sparse gigabyte", proj + "big.gif", GateRefusal::TooLarge},
      {"a polyglot page", proj + "index.html", GateRefusal::ServedName},
      {"a polyglot script", proj + "app.js", GateRefusal::ServedName},
      {"an SVG with onload", proj + "logo.svg", GateRefusal::ActiveSvg},
      {"text beginning true", proj + "fake.ttf", GateRefusal::NotMedia},
      {"an image", proj + "ok.gif", GateRefusal::None},
      {"a sound", proj + "ok.au", GateRefusal::None},
      {"a font", proj + "font.ttf", GateRefusal::None},
      {"a private image", t / "home/private.gif", GateRefusal::None},
      {"a template's image", prog + "templates/tpl/logo.gif", GateRefusal::None},
      {"the runtime as run.php", proj + "run.php", GateRefusal::ServedName},
      {"the runtime as index.htm", proj + "index.htm", GateRefusal::ServedName},
      {"php.ini of parameters", proj + "php.ini", GateRefusal::ServedName},
      {"web.config of parameters", proj + "web.config", GateRefusal::ServedName},
      {"parameters as an image", proj + "params.txt", GateRefusal::WrongKind},
  };
  const std::string font = up().text->font;
  const FileGate gate(prog);
  int n = 0;
  for (const auto& row : rows) {
    if ((!links && linked.count(row.name)) || (!proc && row.name == viaCwd)) continue;
    SCOPED_TRACE(row.what);
    const bool passes = row.refusal == GateRefusal::None;
    const std::string name = FileNameOf(row.name);
    const std::set<std::string> none, only = {name};
    const std::string run = t / ("run" + std::to_string(n++) + "/");
    // Each in the slot its name is for (an image's, else a sound's or a font's).
    const GateKind slot = name == "ok.au"      ? GateKind::Sound
                          : name == "font.ttf" ? GateKind::Font
                                               : GateKind::Image;
    EXPECT_EQ(gate.Check(row.name, slot).refusal, row.refusal);
    up().image->file = slot == GateKind::Image ? row.name : std::string();
    up().audio->file = slot == GateKind::Sound ? row.name : std::string();
    up().text->font = slot == GateKind::Font ? row.name : font;
    doc.BuildHtml(PageMode::Page);

    // The Live View: a private copy of what passes, in a private folder.
    LiveStaging live(run + "live", prog);
    live.Update({row.name}, {slot});
    EXPECT_EQ(Listing(live.folder()), passes ? only : none);
    EXPECT_EQ(ModeOf(live.folder()), kPermissionBits ? 0700u : kWindowsFolderMode);
    if (passes) {
      EXPECT_EQ(ModeOf(live.folder() + name), kPermissionBits ? 0600u : kWindowsFileMode);
    }
    const bool told =
        row.refusal == GateRefusal::TooLarge || row.refusal == GateRefusal::ControlCharacter;
    EXPECT_EQ(live.notices().size(), told ? 1u : 0u);

    // The preview: the same beside the program's own files.
    ASSERT_TRUE(doc.pageFiles().CopyResourcesTo(run + "preview/"));
    std::set<std::string> staged = Listing(run + "preview/");
    for (const std::string& f : programFiles) staged.erase(f);
    EXPECT_EQ(staged, passes ? only : none);
    EXPECT_EQ(ModeOf(run + "preview"), kPermissionBits ? 0700u : kWindowsFolderMode);
    if (passes) {
      EXPECT_EQ(ModeOf(run + "preview/" + name), kPermissionBits ? 0600u : kWindowsFileMode);
    }

    // Publishing refuses before anything is written.
    const PublishOutcome published = PublishToFolder(doc, platform, run + "site/", "page.html");
    EXPECT_EQ(published.kind == PublishOutcome::Kind::Refused, !passes);
    EXPECT_EQ(fs::exists(run + "site/" + name), passes);
    if (!passes) {
      EXPECT_FALSE(fs::exists(run + "site"));
    }

    // A first save brings along a template's file only.
    fs::create_directories(run + "saved");
    ASSERT_TRUE(doc.OnSaveDocument(run + "saved/p.but"));
    const bool template_ = row.name.find("templates/tpl/") != std::string::npos;
    std::set<std::string> saved = Listing(run + "saved/");
    saved.erase("p.but");
    EXPECT_EQ(saved, passes && template_ ? only : none);

    // The sound test plays only a sound that passes.
    const GateResult sound = SoundToTest(gate, row.name, std::string(), prog);
    EXPECT_EQ(sound.allowed(), passes && name == "ok.au");
    platform.messages.clear();
  }
  os::SetNewFileMask(umaskBefore);
  if (!links) GTEST_SKIP() << "the names through links: " << kNoLinks;
  if (!proc) GTEST_SKIP() << "a name through /proc/self/cwd: the system has no /proc";
}

// What is copied is the file the gate checked: a link pointed elsewhere
// between the check and the copy still gives the file checked, and the file
// checked replaced or written to another length makes the copy fail; nothing
// else lands in the site.
TEST_F(NewProject, ACopyIsOfTheFileChecked) {
  TempDir t;
  platform.programDir = t / "prog/";
  for (const char* f :
       {"VelkoButton.class", "VelkoButton.jar", "VelkoButton.cab", "VelkoJfc2.class"})
    WriteBytes(t / "prog/"s + f, "program file");
  const std::string gif = "GIF89a\x01\x00\x01\x00"s;
  const struct {
    const char* what;
    void (*change)(const std::string& dir);
    bool refused;
    bool relinks = false;
  } cases[] = {
      {"nothing changed", [](const std::string&) {}, false},
      {"the link now leads to a secret",
       [](const std::string& dir) { Relink(dir + "pic.gif", dir + "id_rsa"); }, false, true},
      {"the link now leads to another image",
       [](const std::string& dir) { Relink(dir + "pic.gif", dir + "other.gif"); }, false, true},
      {"the file checked is now a link",
       [](const std::string& dir) { Relink(dir + "good.gif", dir + "id_rsa"); }, true, true},
      {"the file checked rewritten at its size",
       [](const std::string& dir) {
         // The clock that stamps a change ticks in milliseconds.
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::FILE* f = std::fopen((dir + "good.gif").c_str(), "r+b");
         std::fputs("GIF89a\x09", f);
         std::fclose(f);
       },
       true},
      {"the file checked grew",
       [](const std::string& dir) {
         WriteBytes(dir + "good.gif", "GIF89a\x01\x00\x01\x00 and more"s);
       },
       true},
  };
  // Without links the page names the file checked itself.
  const bool links = LinksCanBeMade();
  const std::string used = links ? "pic.gif" : "good.gif";
  int n = 0;
  for (const auto& c : cases) {
    if (c.relinks && !links) continue;
    SCOPED_TRACE(c.what);
    const std::string dir = t / ("p" + std::to_string(n++) + "/");
    const std::string site = dir + "site/";
    WriteBytes(dir + "good.gif", gif);
    WriteBytes(dir + "other.gif", "GIF89a\x02\x00\x02\x00"s);
    WriteBytes(dir + "id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    if (links) fs::create_symlink(dir + "good.gif", dir + "pic.gif");
    up().image->file = dir + used;
    PublishPlan plan;
    ASSERT_EQ(PlanPublish(doc, platform, site, "page.html", plan).kind,
              PublishOutcome::Kind::Published);
    c.change(dir);
    platform.answers = {IdCancel};
    platform.messages.clear();
    EXPECT_EQ(CarryOutPublish(platform, plan).kind,
              c.refused ? PublishOutcome::Kind::FilesMissing : PublishOutcome::Kind::Published);
    std::string copied;
    EXPECT_EQ(safefile::ReadAll(site + used, copied), !c.refused);
    if (!c.refused) {
      EXPECT_EQ(copied, gif);
    } else {
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_NE(platform.messages[0].text.find(msg::kFileChangedAfterCheck), std::string::npos);
    }
  }
  if (!links) GTEST_SKIP() << "the links pointed elsewhere: " << kNoLinks;
}

// Names that differ only in case are one name to a server that ignores it:
// publishing refuses them, and the Live View shows neither.
TEST(FileGate, NamesDifferingOnlyInCaseAreOneName) {
  TempDir t;
  WriteBytes(t / "a/pic.gif", "GIF89a one");
  WriteBytes(t / "b/PIC.gif", "GIF89a two");
  WriteBytes(t / "a/other.gif", "GIF89a three");
  const std::vector<std::string> files = {t / "a/pic.gif", t / "b/PIC.gif", t / "a/other.gif"};
  EXPECT_EQ(CheckResources(files, t / "site/", {}, t / "prog/"),
            "'" + files[0] + "' and '" + files[1] +
                "' have file names that differ only in case, which a server may take for one, "
                "and cannot both be copied beside the page. Nothing was copied.");
  LiveStaging live(t / "live", t / "prog/");
  live.Update(files);
  EXPECT_EQ(Listing(live.folder()), std::set<std::string>{"other.gif"});
  ASSERT_EQ(live.notices().size(), 1u);
  EXPECT_EQ(live.notices()[0], "'" + files[0] + "' and '" + files[1] +
                                   "' have file names that differ only in case, which a server "
                                   "may take for one; neither is shown.");
}
