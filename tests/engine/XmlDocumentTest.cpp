/*
 * XML text is parsed into a document, which is then read by path, by child name and by attribute,
 * using a small localization table as input. A missing node, attribute or path match gives an
 * empty result instead of an error, so lookups can be chained without checks. Text that cannot be
 * parsed, or a path that is not valid, gives an empty result and an error in the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/XmlDocument.h"

using namespace engine;

namespace {

// A localization table: one entry per key, one element per language.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<localizationData version="2">
  <localization><id>PLAY</id><English>Play</English><French>Jouer</French></localization>
  <localization><French>sans clef</French></localization>
  <localization><id></id><English>empty key</English></localization>
  <localization><id>QUOTE</id><English>Tom &amp; &quot;Jerry&quot;\nnext</English></localization>
  <localization><id>ONLY_FRENCH</id><French>Seul</French></localization>
  <localization><id>PLAY</id><English>Play again</English></localization>
  <other><localization><id>NESTED</id><English>not an entry</English></localization></other>
</localizationData>)";

// The table read the way the game's localization reads it: entries on the path, those without a key
// skipped, a missing language giving the empty text, the entry read last winning.
std::map<std::string, std::string> Read(const XmlDocument& document, const std::string& language) {
    std::map<std::string, std::string> texts;
    for (const XmlNode& entry : document.SelectNodes("localizationData/localization")) {
        const XmlNode id = entry.Child("id");
        // The first half catches an entry without a key element, the second an entry whose key is
        // empty.
        if (!id || id.InnerText().empty()) continue;
        // Assignment rather than insert, so a repeated key replaces the earlier text, even with an
        // empty one.
        texts[id.InnerText()] = entry.Child(language).InnerText();
    }
    return texts;
}

TEST(XmlDocument, ReadsALocalizationTableByPathChildrenAndInnerText) {
    XmlDocument document;
    ASSERT_TRUE(document.Parse(kTable, "Localization/Main.xml"));
    // Entities are decoded, but the backslash and n in the table stay two characters, since XML
    // gives them no meaning.
    const std::map<std::string, std::string> english{
        {"PLAY", "Play again"}, {"QUOTE", "Tom & \"Jerry\"\\nnext"}, {"ONLY_FRENCH", ""}};
    EXPECT_EQ(Read(document, "English"), english);
    // The second PLAY entry has no French text, so it overwrites "Jouer" with nothing.
    EXPECT_EQ(Read(document, "French").at("PLAY"), "");

    const XmlNode root = document.DocumentElement();
    EXPECT_EQ(root.Name(), "localizationData");
    EXPECT_EQ(root.Attribute("version"), "2");
    EXPECT_TRUE(root.HasAttribute("version"));
    EXPECT_FALSE(root.HasAttribute("missing"));
    EXPECT_EQ(root.Attribute("missing"), "");
    // Direct children only: the entry nested in "other" is not counted, while "other" itself makes
    // the seventh child below.
    EXPECT_EQ(root.Children("localization").size(), 6u);
    EXPECT_EQ(root.Children().size(), 7u);
    // Inner text gathers the texts of every descendant.
    EXPECT_EQ(root.Children()[0].InnerText(), "PLAYPlayJouer");
    EXPECT_FALSE(root.Child("none"));
    // A missing child is an empty node that can still be asked for its text or searched further.
    EXPECT_EQ(root.Child("none").InnerText(), "");
    EXPECT_TRUE(root.Child("none").SelectNodes("x").empty());
}

TEST(XmlDocument, MalformedTextGivesTheParsersMessageAndOffset) {
    LogCapture log;
    XmlDocument document;
    // A good table is loaded first, so that the checks below show a failed parse discarding it.
    ASSERT_TRUE(document.Parse(kTable));
    EXPECT_FALSE(document.Parse("<localizationData><localization></localizationData>", "Broken.xml"));
    EXPECT_FALSE(document.Loaded());
    EXPECT_TRUE(document.SelectNodes("localizationData/localization").empty());
    ASSERT_EQ(log.Count(LogType::Error), 1);
    // The two opening tags take 18 + 14 = 32 characters, and the mismatched name begins after the
    // two characters of "</", at offset 34.
    EXPECT_EQ(log.Lines()[0].message, "XML parse error in Broken.xml: Start-end tags mismatch at offset 34");

    EXPECT_TRUE(document.SelectNodes("localizationData[").empty());
    EXPECT_EQ(log.Count(LogType::Error, "XML path 'localizationData[' is not valid"), 1);
}

}  // namespace
