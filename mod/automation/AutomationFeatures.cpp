/*
 * Connects the automations to the registry: typed commands, menu rows, ticks, and start and
 * closing steps. The switch and value rows built here keep no value of their own; they read and
 * write the automation's state through a getter and a setter, so commands, menu and ticks work on
 * the same state. The row lists are built inside lambdas, so titles and gates are made when the
 * registry calls them, not at registration. Two ticks, questing and autoFight, ask CharacterHold
 * before they run an Update; the others are registered directly.
 */
#include "mod/automation/AutomationFeatures.h"

#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/automation/AutoSkill.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/CharacterHold.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/Setup.h"
#include "mod/automation/VexaPickMob.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CatalogueRows.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

constexpr char16_t kGraveAccent = u'`';
constexpr int kMinThreshold = 5, kMaxThreshold = 95;
// The rescue needs the third fight skill, a buff for players, on a Sylva.
constexpr int kRescueSkillIndex = 2;
constexpr int kSylva = 1;

// Looked up at each call, so the gates that use it later see the character of that moment rather
// than the one at registration.
Char& me() { return *Char::myCharz(); }

// The rescue row's reason, in the order the tests are made; "" when it may
// be used.
std::string rescueRefusal() {
  if (me().cgender != kSylva) return Strings::youAreNotSylvan + "!";
  const auto skill = me().vSkillFight.elementAt(kRescueSkillIndex);
  // The null test must come before tmpl is called, and an empty third slot gets a reason of its
  // own, distinct from a skill of the wrong kind.
  if (!skill) return Strings::setAutoRescueSkill3Null + "!";
  const auto tmpl = skill->tmpl();
  if (!tmpl || !tmpl->isBuffToPlayer()) return Strings::setAutoRescueSkill3BuffInvalid + "!";
  return "";
}

// Changes the item in place and hands the same pointer back, so the gate can wrap a flag call
// inside a row list.
std::shared_ptr<BoolConfig> pickMobGate(std::shared_ptr<BoolConfig> item) {
  AutoTrainNewAccount::DisableWhileOn(*item);
  return item;
}

std::shared_ptr<BoolConfig> clanGate(std::shared_ptr<BoolConfig> item) {
  // Evaluated whenever it is asked for, so joining or leaving a clan changes the row without
  // building it again.
  item->GetIsDisabled = [] { return !me().clan; };
  item->GetDisabledReason = [] { return Strings::youAreNotInAClan + "!"; };
  return item;
}

// Registers the commands in two groups, 50 for the set menu and VexaPickMob and 70 for the rest.
// The words sln, skill, blocki and blockti each stand in two rows with different methods, so
// changing one of them touches both rows. AddOrRemoveSkillAutoAttack is overloaded: the
// static_cast picks the int form for skill and the int8_t form for skillid, and without it the
// template argument would be ambiguous.
void commands(FeatureRegistry& registry) {
  using VP = VexaPickMob;
  // Owner names passed along with each method name; many rows share one, so they are spelt once
  // here.
  const std::string set = "Mod.Set.SetDo", pick = "Mod.PickMob.VexaPickMob", goback = "Mod.Auto.AutoGoback",
                    pean = "Mod.Auto.AutoPean", sell = "Mod.Auto.AutoSellTrashItems",
                    attack = "Mod.Auto.AutoSendAttack", train = "Mod.Auto.AutoTrainPet",
                    chat = "Mod.Auto.AutoChat.AutoChat";
  registry.commands(50, {
      commandMethod<&SetDo::ShowMenu>(set, "ShowMenu", {"set"}, kGraveAccent),

      commandMethod<&VP::ToggleSlaughter>(pick, "ToggleSlaughter", {"ts"}),
      commandMethod<&VP::ToggleSelectedMob>(pick, "ToggleSelectedMob", {"add"}),
      commandMethod<&VP::AddOrRemoveMonsterAutoAttack>(pick, "AddOrRemoveMonsterAutoAttack", {"addm"}),
      commandMethod<&VP::AddOrRemoveItemAutoPick>(pick, "AddOrRemoveItemAutoPick", {"addi"}),
      commandMethod<&VP::ToggleItemOrMobType>(pick, "ToggleItemOrMobType", {"addt"}),
      commandMethod<&VP::AddOrRemoveMonsterTypeAutoAttack>(pick, "AddOrRemoveMonsterTypeAutoAttack", {"addtm"}),
      commandMethod<&VP::AddOrRemoveItemTypeAutoPick>(pick, "AddOrRemoveItemTypeAutoPick", {"addti"}),
      commandMethod<&VP::ClearMonsterToFightList>(pick, "ClearMonsterToFightList", {"clrm"}),
      commandMethod<&VP::ToggleCrossTerrain>(pick, "ToggleCrossTerrain", {"vdh"}),
      commandMethod<&VP::ToggleAvoidSuperMonsters>(pick, "ToggleAvoidSuperMonsters", {"nsq"}),
      commandMethod<&VP::ToggleAutoPickUpItems>(pick, "ToggleAutoPickUpItems", {"anhat"}),
      commandMethod<&VP::ToggleFilterOtherCharItems>(pick, "ToggleFilterOtherCharItems", {"itm"}),
      commandMethod<&VP::TogglePickUpLimit>(pick, "TogglePickUpLimit", {"sln"}),
      commandMethod<&VP::SetPickUpLimit>(pick, "SetPickUpLimit", {"sln"}),
      commandMethod<&VP::ResetItemFilterToDefault>(pick, "ResetItemFilterToDefault", {"clri"}),
      commandMethod<&VP::SetToPickOnlyGems>(pick, "SetToPickOnlyGems", {"cnn"}),
      commandMethod<&VP::ToggleSelectedSkillForSlaughter>(pick, "ToggleSelectedSkillForSlaughter", {"skill"}),
      commandMethod<static_cast<void (*)(int)>(&VP::AddOrRemoveSkillAutoAttack)>(pick, "AddOrRemoveSkillAutoAttack",
                                                                                 {"skill"}),
      commandMethod<static_cast<void (*)(int8_t)>(&VP::AddOrRemoveSkillAutoAttack)>(
          pick, "AddOrRemoveSkillAutoAttack", {"skillid"}),
      commandMethod<&VP::SaveCurrentSkillListAsDefault>(pick, "SaveCurrentSkillListAsDefault", {"clrs"}),
      commandMethod<&VP::BlockFocusedItem>(pick, "BlockFocusedItem", {"blocki"}),
      commandMethod<&VP::BlockFocusedItemType>(pick, "BlockFocusedItemType", {"blockti"}),
      commandMethod<&VP::BlockItem>(pick, "BlockItem", {"blocki"}),
      commandMethod<&VP::BlockItemType>(pick, "BlockItemType", {"blockti"}),
  });
  // A row may carry several words for the same method, as gb and goback or ud and upde do.
  registry.commands(70, {
      commandMethod<&AutoGoback::ToggleGoBack>(goback, "ToggleGoBack", {"gb", "goback"}),
      commandMethod<&AutoPean::ToggleAutoEat>(pean, "ToggleAutoEat", {"ad"}),
      commandMethod<&AutoPean::SetHpThreshold>(pean, "SetHpThreshold", {"adhp"}),
      commandMethod<&AutoPean::SetKiThreshold>(pean, "SetKiThreshold", {"adki"}),
      commandMethod<&AutoSellTrashItems::ToggleAutoSell>(sell, "ToggleAutoSell", {"autoban"}),
      commandMethod<&AutoSellTrashItems::AddKeptItem>(sell, "AddKeptItem", {"giudo"}),
      commandMethod<&AutoSellTrashItems::RemoveKeptItem>(sell, "RemoveKeptItem", {"xoagiudo"}),
      commandMethod<&AutoSellTrashItems::ViewKeptItems>(sell, "ViewKeptItems", {"xemgiudo"}),
      commandMethod<&AutoSendAttack::toggleAutoAttack>(attack, "toggleAutoAttack", {"ak"}),
      commandMethod<&AutoTrainPet::ToggleAutoTrainPet>(train, "ToggleAutoTrainPet", {"ud", "upde"}),
      commandMethod<&AutoChat::showMenu>(chat, "showMenu", {"openachat"}),
  });
}

// Registers the menu rows group by group. A row that needs a gate set by hand is first built as a
// local, because flag, choice and action return the item whose GetIsDisabled and GetDisabledReason
// are then filled in.
void catalogueRows(FeatureRegistry& registry) {
  registry.switches(30, []() -> FeatureRegistry::Rows<BoolConfig> {
    auto attack = flag(
        "AutoSendAttack_Toggle", Strings::autoAttack, Strings::autoSendAttackDescription, "",
        [] { return AutoSendAttack::gI().IsActing(); }, [](bool v) { AutoSendAttack::gI().toggle(v); });
    // For AutoFight, holds is true exactly while VexaPickMob::IsTanSat is set, so this row is
    // disabled while kill mode is on, and the reason names the row that has to be switched off.
    attack->GetIsDisabled = [] { return CharacterHold::holds(CharacterHold::Mover::AutoFight); };
    attack->GetDisabledReason = [] { return shouldBeDisabled(Strings::pickMobTitle); };

    return {
        pickMobGate(flag("PickMob_Toggle", Strings::pickMobTitle, Strings::pickMobDescription, "",
                         [] { return VexaPickMob::IsTanSat; }, &VexaPickMob::SetSlaughter)),
        pickMobGate(flag("PickMob_AutoPickItem_Toggle", Strings::autoPickItemTitle, Strings::autoPickItemDescription,
                         "pickmob_auto_pick", [] { return VexaPickMob::IsAutoPickItems; },
                         &VexaPickMob::SetAutoPickItems)),
        AutoTrainNewAccount::MenuItemConfig(),
        flag("AutoSellTrashItems_Toggle", Strings::autoSellTrashItemsTitle, Strings::autoSellTrashItemsDescription,
             "", [] { return AutoSellTrashItems::isEnabled; }, &AutoSellTrashItems::SetState),
        attack,
    };
  });
  registry.switches(110, []() -> FeatureRegistry::Rows<BoolConfig> {
    auto petBeans = flag(
        "AutoEatPeanForPet_Toggle", Strings::autoEatPeanPetTitle, Strings::autoEatPeanPetDescription,
        "auto_eat_pean_pet", [] { return AutoPean::isAutoEatForPet; }, [](bool v) { AutoPean::isAutoEatForPet = v; });
    // Read at the moment of asking, so the row follows the gain or loss of a disciple.
    petBeans->GetIsDisabled = [] { return !me().havePet; };
    petBeans->GetDisabledReason = [] { return Strings::youDontHaveDisciple + "!"; };

    return {
        clanGate(flag("AutoAskForPeans_Toggle", Strings::autoAskForPeansTitle, Strings::autoAskForPeansDescription,
                      "auto_ask_for_peans", &AutoPean::isAutoRequest, &AutoPean::setAutoRequest)),
        clanGate(flag("AutoDonatePeans_Toggle", Strings::autoDonatePeansTitle, Strings::autoDonatePeansDescription,
                      "auto_donate_peans", &AutoPean::isAutoDonate, &AutoPean::setAutoDonate)),
        flag("AutoHarvestPeans_Toggle", Strings::autoHarvestPeansTitle, Strings::autoHarvestPeansDescription,
             "auto_harvest_peans", &AutoPean::isAutoHarvest, &AutoPean::setAutoHarvest),
        flag("AutoEatPean_Toggle", Strings::autoEatPeanTitle, Strings::autoEatPeanDescription, "auto_eat_pean",
             [] { return AutoPean::isAutoEat; }, [](bool v) { AutoPean::isAutoEat = v; }),
        petBeans,
    };
  });
  // These rows tune how VexaPickMob behaves and get no gate here, unlike its two main switches in
  // group 30, which pass through pickMobGate.
  registry.switches(220, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("PickMob_AvoidSuperMob_Toggle", Strings::pickMobAvoidSuperMobTitle, Strings::avoidSuperMobDescription,
             "pickmob_avoid_super_mob", [] { return VexaPickMob::IsNeSieuQuai; }, &VexaPickMob::SetAvoidSuperMonster),
        flag("PickMob_VDH_Toggle", Strings::pickMobVDHTitle, Strings::pickMobVDHDescription, "pickmob_cross_terrain",
             [] { return VexaPickMob::IsVuotDiaHinh; }, &VexaPickMob::SetCrossTerrain),
        flag("PickMob_AttackMonsterBySendCommand_Toggle", Strings::pickMobAttackMonsterBySendCommandTitle,
             Strings::pickMobAttackMonsterBySendCommandDescription, "pickmob_attack_monster_by_send_command",
             [] { return VexaPickMob::IsAttackMonsterBySendCommand; }, &VexaPickMob::SetAttackMonsterBySendCommand),
        flag("PickMob_PickMyItemOnly_Toggle", Strings::pickMobPickMyItemOnlyTitle,
             Strings::pickMobPickMyItemOnlyDescription, "pickmob_pick_my_item_only",
             [] { return VexaPickMob::IsItemMe; }, &VexaPickMob::SetAutoPickItemsFromOthers),
        flag("PickMob_LimitPickTimes_Toggle", Strings::pickMobLimitPickTimesTitle,
             Strings::pickMobLimitPickTimesDescription, "pickmob_limit_pick_item_times",
             [] { return VexaPickMob::IsLimitTimesPickItem; }, &VexaPickMob::SetPickUpLimited),
    };
  });

  registry.values(70, []() -> FeatureRegistry::Rows<ValuesConfig> {
    // The menu deals in doubles, the automation in modes: GoBackToFixedLocation, which is 2, is
    // reported as 2.0, and a choice of 2.0 reaches setState as whole(2.0).
    auto goBack = choice(
        "Set_GoBack", Strings::setGoBackTitle, *Strings::setGoBackChoices.get(), "",
        [] { return static_cast<double>(static_cast<int>(AutoGoback::mode())); },
        [](double v) { AutoGoback::setState(whole(v)); });
    AutoTrainNewAccount::DisableWhileOn(*goBack);

    auto rescue = choice(
        "Set_AutoRescue", Strings::setAutoRescueTitle, *Strings::setAutoRescueChoices.get(), "",
        [] { return static_cast<double>(static_cast<int>(AutoSkill::targetMode)); },
        [](double v) { AutoSkill::setReviveTargetMode(whole(v)); });
    // One function serves both gates: a non-empty refusal disables the row and is also the text
    // given as the reason. With cgender 0, for example, it returns youAreNotSylvan with an
    // exclamation mark, so the row is disabled and the skill is not looked at.
    rescue->GetIsDisabled = [] { return !rescueRefusal().empty(); };
    rescue->GetDisabledReason = &rescueRefusal;

    // The two threshold setters store whole(v) without a range test of their own; 5 and 95 go to
    // number as the bounds.
    return {
        number(
            "Set_AutoEatHP", Strings::setAutoEatHpTitle, Strings::setAutoEatHpDescription, "auto_eat_hp_threshold",
            [] { return static_cast<double>(AutoPean::hpThreshold); },
            [](double v) { AutoPean::hpThreshold = whole(v); }, kMinThreshold, kMaxThreshold, Strings::inputAutoEatHp, Strings::inputAutoEatHpHint),
        number(
            "Set_AutoEatKI", Strings::setAutoEatKiTitle, Strings::setAutoEatKiDescription, "auto_eat_ki_threshold",
            [] { return static_cast<double>(AutoPean::mpThreshold); },
            [](double v) { AutoPean::mpThreshold = whole(v); }, kMinThreshold, kMaxThreshold, Strings::inputAutoEatKi, Strings::inputAutoEatKiHint),
        goBack,
        AutoTrainPet::TrainPetItem(),
        AutoTrainPet::AttackWhenNeededItem(),
        rescue,
    };
  });

  registry.actions(30, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("OpenPickMobMenu", Strings::openPickMobMenuTitle, Strings::openPickMobMenuDescription,
               &VexaPickMob::ShowMenu),
    };
  });
  registry.actions(90, []() -> FeatureRegistry::Rows<FunctionConfig> {
    auto sets = action("OpenSetsMenu", Strings::openSetsMenuTitle, Strings::openSetsMenuDescription, &SetDo::ShowMenu);
    // Disabled without condition, yet SetDo::ShowMenu stays registered under the set command.
    sets->GetIsDisabled = [] { return true; };
    sets->GetDisabledReason = [] { return Strings::featureInDevelopment; };
    return {
        sets,
    };
  });
}

// While a bag clean-up runs, Update is skipped rather than queued. Nothing is switched off, so the
// questing goes on at the first tick after the clean-up has ended.
void questing() {
  if (CharacterHold::mayMove(CharacterHold::Mover::Questing)) AutoTrainNewAccount::Update();
}

// Auto-fight only while no other automation holds the character.
void autoFight() {
  if (CharacterHold::mayMove(CharacterHold::Mover::AutoFight)) {
    // The game's own auto-play is turned off on every pass in kill mode, ahead of Update, so that
    // the two do not both steer the character. Outside kill mode the flags are left alone.
    if (VexaPickMob::IsTanSat) {
      GameScr::isAutoPlay = false;
      GameScr::canAutoPlay = false;
    }
    // The probe is optional and reports an Update that is about to run, so it must stay inside the
    // hold test.
    if (GameEvents::probe) GameEvents::probe("VexaPickMob.Update");
    // Runs with IsTanSat off as well; only the clearing of the two flags depends on it.
    VexaPickMob::Update();
  }
}

// autoFight carries a higher number than the return, the questing and the bag clean-up, three of
// the movers it gives way to. Keep the two wrappers: registering AutoTrainNewAccount::Update or
// VexaPickMob::Update directly would skip the hold test.
void ticks(FeatureRegistry& registry) {
  registry.tick(60, &AutoGoback::Update);
  registry.tick(70, &questing);
  registry.tick(80, &AutoTrainPet::Update);
  registry.tick(90, &AutoSellTrashItems::Update);
  registry.tick(110, &autoFight);
  registry.tick(130, &SetDo::Update);
  registry.tick(140, &AutoPean::Update);
  registry.tick(150, &AutoSkill::Update);
}

}  // namespace

void registerAutomation(FeatureRegistry& registry) {
  commands(registry);
  catalogueRows(registry);
  ticks(registry);
  registry.start(80, {"Setup.loadFile", &Setup::loadFile});
  // Pairs with SetDo.SaveData among the closing steps; both are needed for the data to last from
  // one run to the next.
  registry.start(110, {"SetDo.LoadData", &SetDo::LoadData});
  registry.closing(30, {"Setup.clearStringTrash", &Setup::clearStringTrash});
  registry.closing(50, {"SetDo.SaveData", &SetDo::SaveData});
}

}  // namespace CLIENT_NS
