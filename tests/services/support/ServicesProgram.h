#ifndef TESTS_SERVICES_SUPPORT_SERVICESPROGRAM_H
#define TESTS_SERVICES_SUPPORT_SERVICESPROGRAM_H

#include "common/BackgroundProgram.h"
#include "common/ScratchFolder.h"

#include <memory>
#include <string>

namespace servicestest {

// The built gcservices for one test: the bundled sample's services on ports the system picks,
// ready once it has written its ports file, stopped with the object.
class ServicesProgram
{
public:
    // More words for its command line (quoted with gctest::shellQuoted where needed).
    explicit ServicesProgram(const std::string& arguments = "");

    // Waits (bounded) for the ports file; false when the program ended or never got there.
    bool waitUntilReady();

    int gamePort() const { return m_gamePort; }
    int updatePort() const { return m_updatePort; }
    int accountPort() const { return m_accountPort; }
    std::string accountURL() const { return "http://127.0.0.1:" + std::to_string(m_accountPort); }
    std::string portsFile() const { return m_folder.file("ports"); }
    gctest::BackgroundProgram& program() { return *m_program; }

private:
    gctest::ScratchFolder m_folder{"services"};
    std::unique_ptr<gctest::BackgroundProgram> m_program;
    int m_gamePort = 0;
    int m_updatePort = 0;
    int m_accountPort = 0;
};

// The bundled sample package and the sample services' data folder of the source tree.
std::string samplePackage();
std::string sampleServicesData();

} // namespace servicestest

#endif
