#pragma once
// A host UI object that a provider may offer for the browser's sidebar or
// content area. The library only hands it on: it is opaque here, reference
// counted (boost::intrusive_ptr), and made and used by the host on its UI
// thread.

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace oxuui {

class UIObject : public boost::intrusive_ref_counter<UIObject> {
  public:
    virtual ~UIObject() = default;
};

using UIObjectRef = boost::intrusive_ptr<UIObject>;

}  // namespace oxuui
