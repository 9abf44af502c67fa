#pragma once

#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace tallowmere::testing {

// A store opened for a load in the background whose worker waits, before it reads a record, until
// `release()`. It lets the worker go before the store closes.
class HeldLoad {
public:
    using Opener = std::function<std::unique_ptr<ModelContainer>(BackgroundLoad)>;

    explicit HeldLoad(const QString& folder)
        : HeldLoad([&folder](BackgroundLoad load) {
              return std::make_unique<ModelContainer>(folder, recordTypes(TallowmereSchema()),
                                                      std::move(load));
          }) {}
    explicit HeldLoad(const Opener& open)
        : m_container(open(BackgroundLoad{[this] { m_open.wait(false); }})) {
        if (m_container)
            QObject::connect(&context(), &ModelContext::loadFailed, &context(),
                             [this](const StoreError& error) { m_failure = error; });
    }
    ~HeldLoad() { close(); }
    HeldLoad(const HeldLoad&) = delete;
    HeldLoad& operator=(const HeldLoad&) = delete;

    bool opened() const { return m_container != nullptr; }
    ModelContext& context() { return m_container->mainContext(); }
    void release() {
        m_open = true;
        m_open.notify_all();
    }
    // Runs the event loop until the context says that the load is done or failed; true when done.
    bool waitUntilDone() {
        if (!context().isLoaded() && !m_failure) {
            QEventLoop loop;
            QObject::connect(&context(), &ModelContext::loaded, &loop, &QEventLoop::quit);
            QObject::connect(&context(), &ModelContext::loadFailed, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only so that a fault cannot hang the run
            loop.exec();
        }
        return context().isLoaded();
    }
    const std::optional<StoreError>& failure() const { return m_failure; }
    void close() {
        release();
        m_container.reset();
    }

private:
    std::atomic<bool> m_open = false;
    std::optional<StoreError> m_failure;
    std::unique_ptr<ModelContainer> m_container;
};

} // namespace tallowmere::testing
