// The player table's info view on the X server, in the skin, at the two window sizes: its picture and the
// structural layout check.
#include "ui/tables/player_table_pictures.h"

namespace {

class PlayerTableOnX : public rkv_test::PlayerTablePictures
{
};

}  // namespace

TEST_F(PlayerTableOnX, TheInfoViewOfARosterInTheClubsColours)
{
    for (const QSize& size : {QSize(1440, 900), QSize(1280, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        picture(PLAYER_TABLE_INFO, size,
                QStringLiteral("player_table_info_%1x%2.png").arg(size.width()).arg(size.height()));
    }
}
