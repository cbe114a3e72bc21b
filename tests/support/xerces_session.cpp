/*
 * Ties Xerces-C's process-wide Initialize and Terminate to an object's constructor and destructor.
 */
#include "tests/support/xerces_session.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace vyrtest {

XercesSession::XercesSession() {
    xercesc::XMLPlatformUtils::Initialize();
}

XercesSession::~XercesSession() {
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace vyrtest
