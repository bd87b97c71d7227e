#pragma once
// The table of brand adapters' advertisement members. Each adapter marks its static operations with the
// kind of advertisement work they do, the brand they serve and an index among the members of the same
// kind and brand; the dispatcher (AdvertismentManager) runs the requests of the game through whatever is
// registered for a kind, in registration order.
//
// The table is filled once at start-up by the adapters' registration functions (AdRegistrations); a
// second member with an equal (kind, brand, index) makes the registration throw UsageError.
#include <compare>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace ads {

/// The kinds of advertisement method. The numbers are fixed.
enum class AdMethodType : int {
    AdInit = 0,
    BannerInit = 1,
    FullscreenVideoInit = 2,
    RewardVideoInit = 3,
    InterstitialInit = 4,
    NativeInit = 5,
    BannerShow = 6,
    BannerHide = 7,
    FullscreenVideoShow = 8,
    RewardVideoShow = 9,
    InterstitialShow = 10,
    NativeShow = 11,
    NativeHide = 12,
};

/// The kinds of advertisement property (all read as bool). The numbers are fixed.
enum class AdPropertyType : int {
    BannerReady = 0,
    FullscreenVideoReady = 1,
    RewardVideoReady = 2,
    InterstitialReady = 3,
    FeedReady = 4,
};

/// Marks a static method of an adapter. Equal when kind, brand and index are equal.
struct AdMethodAttribute {
    AdMethodType Type;
    std::string Brand;
    int Index = 0;

    auto operator<=>(const AdMethodAttribute&) const = default;
};

/// Marks a static bool property of an adapter. Equal when kind, brand and index are equal.
struct AdPropertyAttribute {
    AdPropertyType Type;
    std::string Brand;
    int Index = 0;

    auto operator<=>(const AdPropertyAttribute&) const = default;
};

/// What a dispatcher path hands to the method it invokes: the reward action of a reward-video show, the
/// position of a show. A method uses what its kind carries and ignores the rest.
struct AdArgs {
    std::function<void()> callback;
    std::string info;
};

/// A registered method: runs on the main thread; may throw, and the dispatcher logs it and goes on.
using AdMethod = std::function<void(engine::Runtime&, const AdArgs&)>;
/// A registered property: read on the main thread.
using AdProperty = std::function<bool(engine::Runtime&)>;

class AdRegistry {
public:
    struct MethodEntry {
        AdMethodAttribute attribute;
        AdMethod method;
    };
    struct PropertyEntry {
        AdPropertyAttribute attribute;
        AdProperty property;
    };

    /// Adds a method after those already registered. Throws UsageError when the triple is taken.
    void Method(AdMethodAttribute attribute, AdMethod method);
    /// Adds a property after those already registered. Throws UsageError when the triple is taken.
    void Property(AdPropertyAttribute attribute, AdProperty property);

    /// The methods of one kind, in registration order.
    std::vector<const MethodEntry*> Methods(AdMethodType type) const;
    std::vector<const PropertyEntry*> Properties(AdPropertyType type) const;

    const std::vector<MethodEntry>& methods() const { return methods_; }
    const std::vector<PropertyEntry>& properties() const { return properties_; }

private:
    std::vector<MethodEntry> methods_;
    std::vector<PropertyEntry> properties_;
};

/// One adapter's registration function: adds its marked members to the table.
using AdRegistration = void (*)(AdRegistry&);
/// Every adapter the game is built with, in the order their members are registered.
using AdRegistrations = std::vector<AdRegistration>;

}  // namespace ads
