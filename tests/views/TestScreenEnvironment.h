#pragma once

#include "models/TallowmereSchema.h"
#include "platform/FakeDesktop.h"
#include "store/ModelContainer.h"
#include "views/ScreenEnvironment.h"

#include <QTemporaryDir>

#include <memory>

namespace tallowmere {

// What a screen test hands the screen: a store in a temporary folder and fake desktop services.
//   TestScreenEnvironment env;
//   CustomersView view(env.environment());
//   env.desktop().saveDialog.answer = path;  ...  env.context().fetch<Customer>()
class TestScreenEnvironment {
public:
    TestScreenEnvironment()
        : m_container(std::make_unique<ModelContainer>(m_folder.path(), recordTypes(TallowmereSchema()))),
          m_environment{m_container->mainContext(), m_desktop.desktop, m_navigation, systemClock()} {}

    ScreenEnvironment& environment() { return m_environment; }
    SharedServices services() { return {context(), m_desktop.desktop, m_environment.clock}; }
    ScreenNavigation& navigation() { return m_navigation; }
    ModelContext& context() { return m_container->mainContext(); }
    FakeDesktop& desktop() { return m_desktop; }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    FakeDesktop m_desktop;
    std::unique_ptr<ModelContainer> m_container;
    ScreenNavigation m_navigation;
    ScreenEnvironment m_environment;
};

} // namespace tallowmere
