#pragma once
#include <QWidget>
#include <string>

#include "core/localization/TextCis.h"

namespace morvik {

// The start-up window (TForm17): the program's name, its line, the authors, their institution, the development
// note and the version, shown over the main window for seven seconds whatever the user does, never in the way
// (it takes no input and closes itself).
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const std::string& version, Language language = CurrentLanguage(), int milliseconds = 7000);
};

}  // namespace morvik
