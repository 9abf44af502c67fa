#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// Finds and opens another desktop application by its identifier (such as "com.cricut.design").
class ApplicationLauncher {
public:
    virtual ~ApplicationLauncher() = default;
    // Brings a running instance and all its windows forward; false when none is running
    // or the desktop cannot tell.
    virtual bool activateRunningApplication(const QString& identifier) = 0;
    // Where the application is installed: the desktop entry "<identifier>.desktop" when the
    // desktop knows one, else `fallbackPath` when something exists there, else nothing.
    virtual std::optional<QString> findApplication(const QString& identifier,
                                                   const QString& fallbackPath) const = 0;
    // Asks the desktop to start the application found at `location` without waiting for it to finish
    // launching; false when the program could not be started.
    virtual bool openApplication(const QString& location) = 0;
};

// The freedesktop.org form: desktop entries in the standard applications folders. A running
// application cannot be found by identifier here, so activation always answers false.
class SystemApplicationLauncher : public ApplicationLauncher {
public:
    bool activateRunningApplication(const QString& identifier) override;
    std::optional<QString> findApplication(const QString& identifier,
                                           const QString& fallbackPath) const override;
    bool openApplication(const QString& location) override;
};

} // namespace tallowmere
