/*
 * Spends a back press by noting its tick, so the mark lapses by itself at the next one.
 */
#include "core/app/BackKey.h"

#include "engine/Engine.h"

namespace quillon {
namespace {

std::int64_t& consumedTick = PerRun(std::int64_t{-1});

}  // namespace

bool BackKey::IsPressed() {
  const Engine& engine = Engine::Current();
  return engine.input().back && consumedTick != engine.TickCount();
}

void BackKey::Consume() { consumedTick = Engine::Current().TickCount(); }

}  // namespace quillon
