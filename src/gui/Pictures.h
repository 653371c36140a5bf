#pragma once
// The program's own pictures, painted at whatever size and pixel ratio they are asked
// for, and the theme icons that fall back on them.

#include <QIcon>
#include <QPixmap>

namespace qorv::gui {

enum class EPicture {
    Referee,
    Wrestler,
    Team,
    Commentator,
    Title,
    SectionClosed,
    SectionOpen,
    Program,
    Open,
    Save,
    NewWrestler,
    NewTeam,
    NewTitle,
    NewCommentator,
    NewReferee,
    Edit,
    Delete,
    BookEvent,
};

QIcon Picture(EPicture picture);
// The desktop theme's icon of that name, else our picture.
QIcon ThemeIcon(const char* themeName, EPicture fallback);
// The splash picture, 310 by 160.
QPixmap SplashPicture();

} // namespace qorv::gui
