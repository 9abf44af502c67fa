#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <string>

namespace tallowmere {

// Switches the C library's numeric locale to one whose decimal point is a comma, as a German or
// French desktop session does once the application has read its environment. The locale is built
// with localedef in a temporary folder; active() is false where that cannot be done.
class CommaNumericLocale {
public:
    CommaNumericLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        QFile definition(m_folder.filePath("comma.def"));
        if (!m_folder.isValid() || !definition.open(QIODevice::WriteOnly))
            return;
        definition.write(
            "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
        definition.close();
        QProcess localedef;
        localedef.start("localedef", {"-c", "-i", definition.fileName(), m_folder.filePath("comma")});
        localedef.waitForFinished();
        qputenv("LOCPATH", QFile::encodeName(m_folder.path()));
        m_active = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    }
    ~CommaNumericLocale() {
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        qunsetenv("LOCPATH");
    }
    CommaNumericLocale(const CommaNumericLocale&) = delete;
    CommaNumericLocale& operator=(const CommaNumericLocale&) = delete;

    bool active() const { return m_active; }

private:
    std::string m_previous;
    QTemporaryDir m_folder;
    bool m_active = false;
};

} // namespace tallowmere
