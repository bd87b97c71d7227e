#pragma once
// The key offer that a level's top bar publishes on the broker while the player plays; the advertisement
// pop-up answers it by sliding in and offering the keys for a reward video (if offers are open).
#include <string>

#include <glm/glm.hpp>

namespace ads {

struct ADPopUp {
    /// Keys offered.
    int Count = 0;
    /// The anchored position the pop-up comes to rest at (x and y are used).
    glm::vec3 endPos{0, 0, 0};
    /// Seconds the offer can be taken.
    float stayTime = 0;
    /// Where the keys are granted from ("寻物_获取钥匙" ...).
    std::string levelName;
};

}  // namespace ads
