/*
 * Checks how objects find each other by type and name. A SharedObject answers internal lookups
 * from its own references and values, and passes external ones to the static registry of
 * SceneLinkRegistrator, which all injectors share. The registry is filled by direct calls or by
 * registrator components that add their links when built and take them out when destroyed. A
 * missing typed link gives null, while an unknown name throws.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;
using Vantel::SceneLinkRegistrator;

namespace {

// Neither interface derives from Object, so a lookup by one has to go by what the listed object
// really is.
class IThing {
 public:
  virtual ~IThing() = default;
};
class IOther {
 public:
  virtual ~IOther() = default;
};

class Counter : public Object, public SharedVariableAttribute {
 public:
  explicit Counter(int v) : value(v) {}
  int value;
};

// A component that also answers for an interface.
class ThingComponent : public Component, public IThing {};
class PlainThing : public Object, public IThing {};
class PlainOther : public Object, public IOther {};

class InjectorTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, so CreateObject already has an engine to
  // work in.
  InjectorTest() : engine(test::MemoryEngine()) { injector = CreateObject("hero")->Attach<SharedObject>(); }
  tools::EngineHost engine;
  SharedObject* injector;
};

TEST_F(InjectorTest, InternalLinksMatchByTypeThenNameInArrayOrder) {
  auto* a = injector->AddValue("a", std::make_shared<Counter>(1));
  auto* b = injector->AddValue("b", std::make_shared<Counter>(2));
  EXPECT_EQ(injector->GetInternalLink<Counter>(), a);
  // An empty name means any name, so the first value of the type wins, as with no name at all.
  EXPECT_EQ(injector->GetInternalLink<Counter>(""), a);
  EXPECT_EQ(injector->GetInternalLink<Counter>("b"), b);
}

// The value is added first and has the same name and interface, yet the component is found, so
// references are searched before values.
TEST_F(InjectorTest, ReferenceLinksComeBeforeValuesWhateverTheOrder) {
  injector->AddValue("thing", std::make_shared<PlainThing>());
  auto* component = injector->sceneObject()->Attach<ThingComponent>();
  injector->AddReference("thing", component);
  EXPECT_EQ(injector->GetInternalLink<IThing>(), component);
  EXPECT_EQ(injector->GetInternalLink<IThing>("thing"), component);
}

TEST_F(InjectorTest, MissingInternalLinkNamesTypeAndName) {
  // The name x exists but belongs to another type, so matching the name alone is not enough.
  injector->AddValue("x", std::make_shared<PlainOther>());
  struct Case {
    std::string name;
    std::string message;
  };
  // The message gives the type without its namespace, and an empty name leaves nothing after the
  // equals sign.
  for (const Case& c : {Case{"x", "SharedObject.GetInternalLink(NotFoundLink, Type=Counter, Name=x)"},
                        Case{"", "SharedObject.GetInternalLink(NotFoundLink, Type=Counter, Name=)"}}) {
    try {
      injector->GetInternalLink<Counter>(c.name);
      FAIL() << "no error for " << c.name;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.message.c_str());
    }
  }
}

TEST_F(InjectorTest, AddInterLinkAlwaysFails) {
  try {
    injector->AddInterLink(injector);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "SharedObject.AddInterLink(NotImplemention)");
  }
}

TEST_F(InjectorTest, ExternalTypedLinksAreFirstRegisteredFirstFound) {
  PlainThing first, second;
  EXPECT_EQ(injector->GetExternalLink<IThing>(), nullptr);
  SceneLinkRegistrator::AddLink(&first);
  SceneLinkRegistrator::AddLink(&second);
  EXPECT_EQ(injector->GetExternalLink<IThing>(), &first);
  EXPECT_EQ(injector->GetExternalLink<IOther>(), nullptr);
  SceneLinkRegistrator::DelLink(&first);
  EXPECT_EQ(injector->GetExternalLink<IThing>(), &second);
  SceneLinkRegistrator::DelLink(&first);  // absent: nothing happens
  SceneLinkRegistrator::DelLink(&second);
}

// Repeated lookups may reuse an earlier answer, so both a found object and a miss must be dropped
// once they no longer hold: the first when the object dies, the second when a new link arrives.
TEST_F(InjectorTest, AnAnswerGivesWayWhenItsObjectDiesStillListed) {
  PlainThing survivor;
  std::optional<PlainThing> doomed;
  doomed.emplace();
  // The address is saved while the object lives, because the optional can no longer be
  // dereferenced after reset().
  PlainThing* doomedKey = &*doomed;
  SceneLinkRegistrator::AddLink(doomedKey);
  SceneLinkRegistrator::AddLink(&survivor);
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), doomedKey);
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), doomedKey) << "asked again";
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IOther>(), nullptr);
  // The object dies without DelLink, so its entry stays listed; the lookup has to pass over it and
  // reach the survivor.
  doomed.reset();
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), &survivor);
  PlainOther other;
  SceneLinkRegistrator::AddLink(&other);
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IOther>(), &other) << "a miss is forgotten when a link arrives";
  // The dead object's entry is still taken out by its old address.
  SceneLinkRegistrator::DelLink(doomedKey);
  SceneLinkRegistrator::DelLink(&survivor);
  SceneLinkRegistrator::DelLink(&other);
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), nullptr);
}

TEST_F(InjectorTest, NamedLinksAreExactAndTyped) {
  PlainThing thing;
  SceneLinkRegistrator::AddNamedLink("battle-room", &thing);
  EXPECT_EQ(injector->GetExternalLink<IThing>("battle-room"), &thing);
  // A known name with the wrong type gives null, whereas an unknown name, even one differing only
  // in case, throws.
  EXPECT_EQ(injector->GetExternalLink<IOther>("battle-room"), nullptr);
  EXPECT_THROW(injector->GetExternalLink<IThing>("Battle-room"), std::out_of_range);
  // A name in use is refused even for the object that already holds it.
  EXPECT_THROW(SceneLinkRegistrator::AddNamedLink("battle-room", &thing), std::invalid_argument);
  SceneLinkRegistrator::DelNamedLink("battle-room");
  // Removing a name a second time does nothing.
  SceneLinkRegistrator::DelNamedLink("battle-room");
  EXPECT_THROW(injector->GetExternalLink<IThing>("battle-room"), std::out_of_range);
}

TEST_F(InjectorTest, RegistratorsRegisterAtCreationAndLeaveWithTheirObject) {
  PlainThing shared;
  PlainOther named;
  auto makeRegistrator = [&](const char* objectName, bool withName) {
    // Registration waits until this scope closes on return, so the links assigned after Attach are
    // the ones registered.
    BuildScope build;
    auto* registrator = CreateObject(objectName)->Attach<SceneLinkRegistrator>();
    registrator->_typeLinks = {&shared};
    if (withName) registrator->_namedLinks = {{"named", &named}};
    return registrator->sceneObject();
  };
  SceneObject* first = makeRegistrator("first", true);
  SceneObject* second = makeRegistrator("second", false);
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), &shared);
  // Both registrators listed the same object, so it is in the registry twice and leaving removes
  // one entry only. The destruction is checked after a Step.
  Destroy(first);
  engine.Step();
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), &shared) << "the second registration remains";
  EXPECT_THROW(SceneLinkRegistrator::GetNamedLink<IOther>("named"), std::out_of_range);
  Destroy(second);
  engine.Step();
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), nullptr);
}

TEST_F(InjectorTest, DuplicateNameStopsTheRegistratorButKeepsTheHolder) {
  PlainThing holderObject, clash, later;
  SceneLinkRegistrator::AddNamedLink("room", &holderObject);
  LogCapture log;
  SceneObject* object;
  {
    BuildScope build;
    object = CreateObject("scene");
    auto* registrator = object->Attach<SceneLinkRegistrator>();
    registrator->_typeLinks = {&clash};
    // Named links are added in order: room is taken, so the registrator stops there and later is
    // never added. The failure reaches the log instead of leaving the scope as an exception.
    registrator->_namedLinks = {{"room", &clash}, {"later", &later}};
  }
  EXPECT_TRUE(log.Contains("DuplicateName"));
  EXPECT_EQ(SceneLinkRegistrator::GetLink<IThing>(), &clash) << "typed links were registered first";
  EXPECT_THROW(SceneLinkRegistrator::GetNamedLink<IThing>("later"), std::out_of_range);
  Destroy(object);
  engine.Step();
  // The registrator never got the name room, so its departure must not remove the holder's entry.
  EXPECT_EQ(SceneLinkRegistrator::GetNamedLink<IThing>("room"), &holderObject);
}

}  // namespace
