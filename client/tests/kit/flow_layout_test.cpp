/*
 * Checks that FlowLayout lays 100x30 chips out left to right with an 8-pixel gap and wraps onto a
 * new line when the next chip would overflow. It also checks that hidden widgets are skipped and
 * that heightForWidth reports the height the lines need. Row builds the host, layout and chips;
 * layOut sizes the host to the reported height before setting the geometry.
 */
#include "core/widgets/kit/FlowLayout.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using lumivra::widgets::FlowLayout;

namespace {

// The chips and the layout are children of host, so all of them are deleted along with it.
struct Row {
    QWidget host;
    FlowLayout *flow = new FlowLayout(&host, 8);
    QList<QPushButton *> chips;

    explicit Row(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *chip = new QPushButton(QStringLiteral("Chip %1").arg(i), &host);
            chip->setFixedSize(100, 30);
            flow->addWidget(chip);
            chips << chip;
        }
    }
    void layOut(int width)
    {
        // The height is asked for first, so the host is tall enough for every line before the
        // geometry is applied.
        host.resize(width, flow->heightForWidth(width));
        flow->setGeometry(QRect(0, 0, width, host.height()));
    }
};

} // namespace

TEST(FlowLayout, WrapsOntoNewLinesAndReportsTheHeightItNeeds)
{
    struct Case {
        int width;
        int perLine;
    };
    // Three chips need 3*100 + 2*8 = 316, so a width of 316 fits three and 315 only two. A width
    // of 60 is narrower than one chip yet still holds one per line.
    for (const Case c : {Case{1000, 5}, Case{316, 3}, Case{315, 2}, Case{100, 1}, Case{60, 1}}) {
        Row row(5);
        row.layOut(c.width);
        // Ceiling division. At two per line, (5+1)/2 = 3 lines, and the expected height is 3*30 +
        // 2*8 = 106.
        const int lines = (5 + c.perLine - 1) / c.perLine;
        EXPECT_EQ(row.flow->heightForWidth(c.width), lines * 30 + (lines - 1) * 8) << c.width;
        for (int i = 0; i < 5; ++i) {
            const QRect geometry = row.chips[i]->geometry();
            // The line pitch 38 is the chip height 30 plus the gap 8. The column pitch 108 is the
            // width 100 plus the gap 8.
            EXPECT_EQ(geometry.top(), (i / c.perLine) * 38) << c.width << " chip " << i;
            EXPECT_EQ(geometry.left(), (i % c.perLine) * 108) << c.width << " chip " << i;
        }
    }
}

TEST(FlowLayout, HiddenItemsTakeNoPlace)
{
    Row row(3);
    row.chips[1]->hide();
    row.layOut(1000);
    // With chip 1 hidden, chip 2 moves into the second slot at 108 instead of 216.
    EXPECT_EQ(row.chips[2]->geometry().left(), 108);
}
