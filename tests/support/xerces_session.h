#pragma once
// Xerces-C initialised for as long as the object lives, as the host does
// before it loads the library. Sessions nest: Xerces-C counts them.

namespace vyrtest {

class XercesSession {
  public:
    XercesSession();
    ~XercesSession();
    XercesSession(const XercesSession&) = delete;
    XercesSession& operator=(const XercesSession&) = delete;
};

}  // namespace vyrtest
