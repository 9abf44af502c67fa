#include "platform/MakeFolder.h"

#include <filesystem>
#include <system_error>

namespace tallowmere {

std::optional<QString> makeFolderWithParents(const QString& path) {
    const std::filesystem::path folder(path.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A file of that name may leave no folder there without an error.
    if (!error && !std::filesystem::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        return QString::fromLocal8Bit(error.message());
    return std::nullopt;
}

} // namespace tallowmere
