/*
 * Tests AnimationFile::parse, which reads Scene XML text into AnimationData (scene, screen,
 * objects and keyframes), and the Animation sprite strip. Parse results are checked against
 * captured stderr: recoverable slips load with one warning line naming the file, while oversized
 * or unreadable input fails with an error. ContentWarnings::forgetShown is called before captures
 * that look for particular warning texts. The strip tests check frame stepping per mode, leftover
 * time, and where frames are cut from the sheet.
 */
#include "anim/Animation.h"
#include "anim/AnimationFile.h"
#include "platform/ContentWarnings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Reads every attribute of the first keyframe. The Type 2 keyframe carries no image data, and an
// Angle of 90 comes back as -90.
TEST(AnimationFileTest, ReadsSceneScreenObjectsAndKeyFrames) {
    const char* xml = R"(<Scene name="Intro" loop="1" length="1500">
      <Screen Width="300" Height="200"/>
      <Object file="a.png" type="0">
        <KeyFrame TimeStamp="0" TypeInterpolator="0" Type="0" x="0" y="5.5" z="5" ScaleX="50" ScaleY="200"
                  Angle="90" Red="1" Green="2" Blue="3" Alpha="4"/>
        <KeyFrame TimeStamp="1000" TypeInterpolator="0" Type="2"/>
      </Object>
      <Object file="b.png" type="3"/>
    </Scene>)";
    AnimationData data;
    ASSERT_TRUE(AnimationFile::parse(xml, "intro.xml", data));
    EXPECT_EQ(data.name, "Intro");
    EXPECT_TRUE(data.looping);
    EXPECT_EQ(data.lengthMs, 1500);
    EXPECT_TRUE(data.hasScreen);
    EXPECT_EQ(data.width, 300);
    EXPECT_EQ(data.height, 200);
    ASSERT_EQ(data.objects.size(), 2u);
    EXPECT_EQ(data.objects[0].file, "a.png");
    EXPECT_EQ(data.objects[1].type, 3);
    ASSERT_EQ(data.objects[0].keyframes.size(), 2u);
    const KeyFrameData& first = data.objects[0].keyframes[0];
    EXPECT_TRUE(first.hasImage);
    EXPECT_FLOAT_EQ(first.image.y, 5.5f);
    EXPECT_FLOAT_EQ(first.image.z, 5);
    EXPECT_FLOAT_EQ(first.image.scaleX, 50);
    EXPECT_FLOAT_EQ(first.image.scaleY, 200);
    EXPECT_FLOAT_EQ(first.image.angle, -90);
    // Packs the four colour bytes into one number to check them together: 1 + 2*10 + 3*100 +
    // 4*1000 = 4321.
    EXPECT_EQ(first.image.red + first.image.green * 10 + first.image.blue * 100 + first.image.alpha * 1000, 4321);
    EXPECT_FALSE(data.objects[0].keyframes[1].hasImage);
    EXPECT_EQ(data.objects[0].keyframes[1].timestamp, 1000);
}

// Numeric attributes take their leading number and drop the rest. "250ms" gives 250, "12abc" gives
// 12, "3.5e1px" gives 35, "none" gives 0, and loop "zero" gives false.
TEST(AnimationFileTest, NumbersEndAtTheFirstForeignCharacter) {
    const char* xml = R"(<Scene name="n" loop="zero" length="250ms">
      <Object file="a.png" type="0">
        <KeyFrame TimeStamp="12abc" TypeInterpolator="0" Type="0" x="3.5e1px" y="none" z="2" ScaleX="100"
                  ScaleY="100" Angle="0" Red="255" Green="255" Blue="255" Alpha="255"/>
      </Object>
    </Scene>)";
    AnimationData data;
    // Called before the capture so that warnings shown earlier do not affect what this test
    // expects to see.
    ContentWarnings::forgetShown();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(AnimationFile::parse(xml, "n.xml", data));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(data.looping);
    EXPECT_EQ(data.lengthMs, 250);
    EXPECT_EQ(data.objects[0].keyframes[0].timestamp, 12);
    EXPECT_FLOAT_EQ(data.objects[0].keyframes[0].image.x, 35);
    EXPECT_FLOAT_EQ(data.objects[0].keyframes[0].image.y, 0);
    // Read as always, but the author hears of each.
    for (const char* line : {"warning: n.xml: Scene loop=\"zero\": not a whole number; read as 0",
                             "warning: n.xml: Scene length=\"250ms\": not a whole number; read as 250",
                             "warning: n.xml: KeyFrame TimeStamp=\"12abc\": not a whole number; read as 12",
                             "warning: n.xml: KeyFrame 0 x=\"3.5e1px\": not a number; read as 35",
                             "warning: n.xml: KeyFrame 0 y=\"none\": not a number; read as 0"})
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
}

// Values no animation can mean are named and replaced by safe ones, so the
// renderer never meets a colour beyond a byte or an angle that is no number.
TEST(AnimationFileTest, DamagedKeyframeValuesAreNamedAndMadeSafe) {
    struct Case {
        const char* attribute;
        const char* text;
        const char* warning;
    };
    // Alpha 300 is clamped to 255, Red at the int minimum to 0 and ScaleX 1e308 to 10000. NaN and
    // -inf are read as 0.
    const Case cases[] = {
        {"Angle", "nan", "KeyFrame 0 Angle=\"nan\": not a number; read as 0"},
        {"Alpha", "300", "KeyFrame 0 Alpha=\"300\": outside 0 to 255; 255 is used"},
        {"Red", "-2147483648", "KeyFrame 0 Red=\"-2147483648\": outside 0 to 255; 0 is used"},
        {"ScaleX", "1e308", "KeyFrame 0 ScaleX=\"1e308\": outside -10000 to 10000; 10000 is used"},
        {"x", "-inf", "KeyFrame 0 x=\"-inf\": not a number; read as 0"},
    };
    // Each case changes one attribute of an otherwise valid keyframe. It then requires the named
    // warning, finite floats, and colours within 0 to 255.
    for (const Case& c : cases) {
        std::string frame = R"(<KeyFrame TimeStamp="0" TypeInterpolator="0" Type="0" x="1" y="2" z="0" ScaleX="100"
                                ScaleY="100" Angle="0" Red="255" Green="255" Blue="255" Alpha="255"/>)";
        // The leading space and trailing quote make the key match a whole attribute name, not the
        // tail of a longer one.
        const std::string key = std::string(" ") + c.attribute + "=\"";
        const std::size_t at = frame.find(key) + key.size();
        // Replaces only the text between the quotes with the case's value.
        frame.replace(at, frame.find('"', at) - at, c.text);
        const std::string xml =
            R"(<Scene name="n" loop="0" length="100"><Object file="a.png" type="0">)" + frame + "</Object></Scene>";
        AnimationData data;
        ContentWarnings::forgetShown();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(AnimationFile::parse(xml, "d.xml", data)) << xml;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("warning: d.xml: ") + c.warning), std::string::npos) << err;
        const ImageKeyFrameData& image = data.objects[0].keyframes[0].image;
        for (const float v : {image.x, image.y, image.scaleX, image.angle}) EXPECT_TRUE(std::isfinite(v)) << c.text;
        for (const int v : {image.red, image.alpha}) {
            EXPECT_GE(v, 0) << c.text;
            EXPECT_LE(v, 255) << c.text;
        }
    }
}

// Missing attributes take defaults: y -1, ScaleX 100 and alpha 255. A keyframe without TimeStamp
// is dropped and a Type 9 frame has no image, yet the whole file produces exactly one stderr line.
TEST(AnimationFileTest, MissingAttributesAndUnknownKindsLoadWithOneWarning) {
    const char* xml = R"(<Scene>
      <Object>
        <KeyFrame TimeStamp="0" Type="0" x="10"/>
        <KeyFrame TimeStamp="400" Type="9" TypeInterpolator="0"/>
        <KeyFrame Type="0" x="1"/>
        <KeyFrame TimeStamp="800" Type="1" TypeInterpolator="0"/>
      </Object>
    </Scene>)";
    AnimationData data;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(AnimationFile::parse(xml, "content/GUI/Broken.xml", data));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("content/GUI/Broken.xml"), std::string::npos) << err;
    ASSERT_EQ(data.objects.size(), 1u);
    const auto& frames = data.objects[0].keyframes;
    ASSERT_EQ(frames.size(), 3u);  // the one without a time is skipped
    EXPECT_FLOAT_EQ(frames[0].image.x, 10);
    EXPECT_FLOAT_EQ(frames[0].image.y, -1);
    EXPECT_FLOAT_EQ(frames[0].image.scaleX, 100);
    EXPECT_EQ(frames[0].image.alpha, 255);
    EXPECT_FALSE(frames[1].hasImage);
    // No length: it lasts until the last keyframe.
    EXPECT_EQ(data.lengthMs, 800);
}

// Each slip still loads, with exactly one warning line. A length of 0 falls back to the last
// keyframe, 300 ms; -20 with a single keyframe at 0 leaves 0; out-of-order timestamps and an
// unknown object type keep the given 900.
TEST(AnimationFileTest, AuthorsSlipsLoadWithAWarningNamingTheFile) {
    const struct {
        const char* scene;
        const char* warning;
        int lengthMs;
    } cases[] = {
        {R"(<Scene name="a" loop="0" length="0"><Object file="a.jpg" type="0"><KeyFrame TimeStamp="0" Type="1" TypeInterpolator="0"/>
            <KeyFrame TimeStamp="300" Type="1" TypeInterpolator="0"/></Object></Scene>)",
         "length 0 is not above zero; the last keyframe (300 ms) ends it", 300},
        {R"(<Scene name="a" loop="1" length="-20"><Object file="a.jpg" type="0"><KeyFrame TimeStamp="0" Type="1" TypeInterpolator="0"/>
            </Object></Scene>)",
         "length -20 is not above zero", 0},
        {R"(<Scene name="a" loop="0" length="900"><Object file="a.jpg" type="0"><KeyFrame TimeStamp="500" Type="1" TypeInterpolator="0"/>
            <KeyFrame TimeStamp="100" Type="1" TypeInterpolator="0"/></Object></Scene>)",
         "<KeyFrame> TimeStamp 100 comes after 500: timestamps out of order", 900},
        {R"(<Scene name="a" loop="0" length="900"><Object file="a.jpg" type="4"><KeyFrame TimeStamp="0" Type="1" TypeInterpolator="0"/>
            </Object></Scene>)",
         "<Object> of unknown type 4 is not drawn", 900},
    };
    for (const auto& c : cases) {
        AnimationData data;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(AnimationFile::parse(c.scene, "content/GUI/Slip.xml", data)) << c.warning;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("warning: content/GUI/Slip.xml: " + std::string(c.warning)), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(data.lengthMs, c.lengthMs) << c.warning;
    }
}

// Builds one object past MAX_OBJECTS and one keyframe past MAX_KEYFRAMES. Either makes parse fail
// with an error naming the limit and leaves objects empty.
TEST(AnimationFileTest, AbsurdCountsAreRefusedWithAnError) {
    std::string objects = "<Scene name=\"many\" loop=\"0\" length=\"10\">";
    for (std::size_t i = 0; i <= AnimationFile::MAX_OBJECTS; ++i) objects += "<Object file=\"a.jpg\" type=\"0\"/>";
    std::string keyframes = "<Scene name=\"long\" loop=\"0\" length=\"10\"><Object file=\"a.jpg\" type=\"0\">";
    for (int i = 0; i <= AnimationFile::MAX_KEYFRAMES; ++i) keyframes += "<KeyFrame TimeStamp=\"1\" Type=\"1\"/>";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {{objects + "</Scene>", "more than 1000 objects"},
                 {keyframes + "</Object></Scene>", "more than 100000 keyframes"}};
    for (const auto& c : cases) {
        AnimationData data;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(AnimationFile::parse(c.text, "content/GUI/Huge.xml", data)) << c.error;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("error: content/GUI/Huge.xml: " + std::string(c.error)), std::string::npos) << err;
        EXPECT_TRUE(data.objects.empty());
    }
}

// A truncated tag, a root other than Scene, and empty text all fail, each with an error naming the
// file.
TEST(AnimationFileTest, UnreadableFilesFailWithAnErrorNamingThem) {
    const struct { const char* text; } cases[] = {{"<Scene"}, {"<Other/>"}, {""}};
    for (const auto& c : cases) {
        AnimationData data;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(AnimationFile::parse(c.text, "bad.xml", data)) << c.text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.xml"), std::string::npos);
    }
}

// folderOf keeps everything up to and including the last separator exactly as written, and gives
// an empty string for a bare file name.
TEST(AnimationFileTest, FolderKeepsDoubledSeparators) {
    EXPECT_EQ(AnimationFile::folderOf("content//GUI//Credits//CreditsStart.xml"), "content//GUI//Credits//");
    EXPECT_EQ(AnimationFile::folderOf("Start.xml"), "");
}

// Builds a strip of count frames, each 10 by 10 and lasting 100 ms, on a 2 by 2 sheet. Records the
// frame index before and after each 100 ms advance.
std::vector<int> frames(int mode, int count, int steps) {
    Animation strip(nullptr, 10, 10, 2, 2, count, 100);
    strip.setMode(mode);
    std::vector<int> seen{strip.getCurrentFrame()};
    for (int i = 0; i < steps; ++i) {
        strip.advance(100);
        seen.push_back(strip.getCurrentFrame());
    }
    return seen;
}

// PING_PONG turns at both ends without repeating the end frame, ONCE holds the last frame, and
// LOOP wraps to 0. A single frame never moves.
TEST(AnimationStripTest, ModesStepAsTheyShould) {
    EXPECT_EQ(frames(Animation::PING_PONG, 4, 7), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
    EXPECT_EQ(frames(Animation::ONCE, 4, 5), (std::vector<int>{0, 1, 2, 3, 3, 3}));
    EXPECT_EQ(frames(Animation::LOOP, 4, 5), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(frames(Animation::PING_PONG, 1, 3), (std::vector<int>{0, 0, 0, 0}));
}

// advance takes at most one step per call and keeps the surplus. 250 gives one step with 150 left,
// advance(0) spends 100 of it, and 50 + 40 = 90 stays short of the next step.
TEST(AnimationStripTest, OneStepPerCallAndLeftoverTimeKept) {
    Animation strip(nullptr, 10, 10, 4, 1, 4, 100);
    strip.advance(250);  // one step, 150 left over
    EXPECT_EQ(strip.getCurrentFrame(), 1);
    strip.advance(0);
    EXPECT_EQ(strip.getCurrentFrame(), 2);
    strip.advance(40);
    EXPECT_EQ(strip.getCurrentFrame(), 2);
}

TEST(AnimationStripTest, FramesAreCutColumnByColumn) {
    // With frames 20 high in 3 rows per column, the index is column*3 + row.
    Animation strip(nullptr, 10, 20, 2, 3, 5, 100);
    ASSERT_EQ(strip.getFrameCount(), 5);
    // Frame 4 is column 1, row 1.
    EXPECT_FLOAT_EQ(strip.frame(4).source.x1, 10);
    EXPECT_FLOAT_EQ(strip.frame(4).source.y1, 20);
    EXPECT_FLOAT_EQ(strip.frame(4).source.y2, 40);
    // Frame 2 is column 0, row 2, so its top edge is at 2*20 = 40.
    EXPECT_FLOAT_EQ(strip.frame(2).source.y1, 40);
}

}  // namespace
