#include "frame/Layout.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvo::frame {

using platform::Edge;

const std::vector<LayoutRow>& mainWindowLayout()
{
    static const std::vector<LayoutRow> rows = {
        {"Picture1", -564, 1, -356, 1},
        {"cmdMenu", 1.058161, 35.25, 32.36364, 18.73684},
        {"cboTamilSearch", 1.4, 3.754967, 4.366292, 0},
        {"cboEngSearch", 1.4, 3.754967, 4.366292, 0},
        {"lstMainWords", 1.392593, 3.76, 1.811538, 0},
        {"Frame1", 5.755102, 2.80597, 3.016949, 4.810811},
        {"prgBarWord", 141, 2.92228, 17.8, 20.94118},
        {"CmdCancel", 4.476191, 8.057143, 7.73913, 14.24},
        {"Label1", 80.57143, 7.833333, 89, 27.38461},
        {"cmdTamil", 1.074286, 18.8, 7.265306, 11.48387},
        {"cmdEnglish", 1.389163, 18.8, 6.980392, 11.48387},
        {"cmdOptions", 1.267416, 8.057143, 1.112026, 14.24},
        {"cmdExtended", 1.349282, 4.40625, 2.605406, 13.18519},
        {"cmdMinimize", 1.389163, 18.8, 1.121026, 11.48387},
        {"cmdClose", 1.074286, 18.8, 1.121026, 11.48387},
        {"cmdSearch", 1.385749, 8.057143, 3.242735, 14.24},
        {"cmdClear", 1.162887, 8.057143, 3.242735, 14.24},
        {"cmdHelp", 1.207709, 18.8, 7.12, 11.48387},
        {"rtfDisplay", 188, 1.424242, 118.6667, 1.017143},
        {"Image2", 188, 1.427848, 8.882927, 1.253521},
        {"lblCount", 1.389163, 11.28, 2.013743, 29.66667},
        {"Image1", 1.323944, 5.127273, 89, 7.911111},
        {"cmdprevious", 1.385749, 8.057143, 1.223026, 14.24},
        {"cmdnext", 1.162887, 8.057143, 1.220026, 14.24, true},
    };
    return rows;
}

void applyLayout(QWidget* window, const char* reference, const std::vector<LayoutRow>& rows)
{
    const QWidget* holder = window->findChild<QWidget*>(QLatin1String(reference));
    if (!holder)
        return;
    const auto apply = [&](QWidget* control, Edge edge, double divisor) {
        if (divisor == 0)
            return;
        const Edge from = (edge == Edge::Left || edge == Edge::Width) ? Edge::Width : Edge::Height;
        const double size = platform::twips(holder, from);
        platform::setTwips(control, edge, float(size / divisor));
    };
    for (const LayoutRow& row : rows) {
        QWidget* control = window->findChild<QWidget*>(QLatin1String(row.control));
        if (!control)
            return;
        apply(control, Edge::Left, row.left);
        apply(control, Edge::Width, row.width);
        if (row.heightBeforeTop) {
            apply(control, Edge::Height, row.height);
            apply(control, Edge::Top, row.top);
        } else {
            apply(control, Edge::Top, row.top);
            apply(control, Edge::Height, row.height);
        }
    }
}

void giveCaptionsRoom(QWidget* window)
{
    const QWidget* frame = window->findChild<QWidget*>(QStringLiteral("Frame1"));
    QWidget* progress = window->findChild<QWidget*>(QStringLiteral("Label1"));
    const QWidget* bar = window->findChild<QWidget*>(QStringLiteral("prgBarWord"));
    if (frame && progress && bar) {
        const float left = platform::twips(progress, Edge::Left);
        const float top = platform::twips(progress, Edge::Top);
        platform::setTwips(progress, Edge::Width, platform::twips(frame, Edge::Width) - 2 * left);
        platform::setTwips(progress, Edge::Height, platform::twips(bar, Edge::Top) - top);
    }
    if (QWidget* count = window->findChild<QWidget*>(QStringLiteral("lblCount")))
        count->adjustSize();
}

void centreVertically(QWidget& window, int extraHeight)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    const int top = (screenHeight - window.frameGeometry().height() - extraHeight) / 2;
    window.move(window.frameGeometry().left(), top);
}

} // namespace orvo::frame
