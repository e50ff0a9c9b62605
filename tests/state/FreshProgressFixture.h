#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

// Progress at its start values over an empty in-memory save, put back afterwards so the
// next test starts from the same place.
class FreshProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(store_.get());
    }
    void TearDown() override {
        engine::Prefs::Use(nullptr);
        CustomConstants::ResetToStartValues();
    }

    std::unique_ptr<engine::SettingsStore> store_ = engine::SettingsStore::InMemory();
};

}  // namespace Tumblekin
