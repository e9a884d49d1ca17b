/*
 * Checks that raster images load from the Qt resource file with their expected width-to-height
 * ratios and under 200 KiB each, that a picture exists for every phonics word and every diagnostic
 * test, and that the logo is a white mark on a transparent ground.
 */
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

TEST(Artwork, RasterAssetsShipInTheResourceWithTheirShapes)
{
    struct Case {
        const char *path;
        double aspect; // width / height
    };
    const Case cases[] = {
        {":/assets/images/branding/vey_logo.png", 1.0},
        {":/assets/images/nav/nav_full.png", 3.0},
        {":/assets/images/nav/home.png", 1.0},
        {":/assets/images/nav/beliefs_journal.png", 1.0},
        {":/assets/images/nav/vocab_builder.png", 1.0},
        {":/assets/images/nav/homework_diary.png", 1.0},
        {":/assets/images/nav/revision_master.png", 1.0},
        {":/assets/images/nav/game.png", 1.0},
        {":/assets/images/lessons/beliefs.png", 1.1},
        {":/assets/images/lessons/brain_and_mind.png", 1.1},
        {":/assets/images/lessons/phonics.jpg", 1.1},
        {":/assets/images/lessons/reading.jpg", 1.1},
        {":/assets/images/lessons/reading_and_conceptualizing.png", 1.1},
        {":/assets/images/lessons/understanding_strategy.png", 1.1},
        {":/assets/images/lessons/virtual_reading.png", 1.1},
        {":/assets/images/lessons/how_to_revise.png", 1.1},
        {":/assets/images/lessons/how_to_learn_anything.png", 1.1},
        {":/assets/images/lessons/nilocoaching.jpg", 800.0 / 450},
        {":/assets/images/lessons/assessment_card.png", 1.0},
    };
    for (const Case &c : cases) {
        const QString path = QString::fromLatin1(c.path);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << c.path;
        // The ratio is compared within 0.01, so an 800x450 image (1.7778) passes its case but a
        // square image would not.
        EXPECT_NEAR(double(image.width()) / image.height(), c.aspect, 0.01) << c.path;
        // QFileInfo reports the size of the file as stored in the resource file.
        EXPECT_LT(QFileInfo(path).size(), 200 * 1024) << c.path;
    }
    const QStringList words{"apple", "ball", "cat", "dog", "fish", "goat", "hat", "igloo", "jellyfish", "kite",
                            "lion", "monkey", "octopus", "pig", "queen", "rabbit", "sun", "turtle", "umbrella", "van",
                            "watermelon", "xray", "yoyo", "zebra"};
    for (const QString &word : words) {
        // Phonics and diagnostic pictures are only checked to decode; no shape or size limit
        // applies to them.
        EXPECT_FALSE(QImage(QStringLiteral(":/assets/images/phonics/%1.png").arg(word)).isNull()) << word.toStdString();
    }
    const QStringList tests{"beliefs", "homework", "learning_styles", "listening", "memory", "parents_expectations",
                            "reading", "revision", "spelling", "teachers_expectations", "understanding"};
    for (const QString &test : tests) {
        EXPECT_FALSE(QImage(QStringLiteral(":/assets/images/diagnostic/%1.png").arg(test)).isNull()) << test.toStdString();
    }
    // The logo is a white mark on a transparent ground.
    const QImage logo(QStringLiteral(":/assets/images/branding/vey_logo.png"));
    EXPECT_TRUE(logo.hasAlphaChannel());
    // The top-left pixel must be fully transparent, and one interior pixel must be opaque pure
    // white.
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(logo.pixelColor(128, 200), QColor(Qt::white));
}
