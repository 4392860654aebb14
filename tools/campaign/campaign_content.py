#!/usr/bin/env python3
"""Writes the campaigns: the main campaign's missions (content/campaigns/<Reference>.json) from the
first flight C01_M01 to the completion mission C04_M01, its champions
(content/campaigns/champions/<Identifier>.json), the campaign list (content/campaigns/Campaign_Main.json),
each difficulty tier set (content/campaigns/Difficulty_<Set>.json), the texts of missions and
champions in every language (content/languages/CampaignText.json), and into each game mode's file
its research reward factors and difficulty settings (the mode's other fields are kept as they are).

A mission is offered once the research reaches its threshold and every mission it requires is
complete; one that hides itself once complete is played once. Missions are listed in campaign
order, which the offers depend on (the story pass takes the last critical mission not yet done).
Run it again after changing the tables; the JSON is what the game reads. With --check it writes
nothing and fails when a committed file differs from what it would write (ctest runs that).
Usage: campaign_content.py [--check] [content folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

C01_DATA = "missions/MissionData_C01_M01.json"
C04_DATA = "missions/MissionData_C04_M01.json"
# Missions whose data the sector generator writes.
C02_M02_DATA = "missions/MissionData_C02_M02.json"

# Missions in campaign order: reference: (mission data, or None for a generated one (its template
# in EXTRA_FIELDS), research threshold, required completions,
# hidden once any of these is complete, risk 0-5, credit reward, research reward, flags).
# Flags: critical (the story's next step), final (the campaign's last), challenge (after completion
# only; titled from challenge pieces), postgame_blocked (never after completion).
MISSIONS = {
    "C01_M01": (None, 0, [], ["C01_M01"], 0, 500, 500, {"critical"}),
    "C01_M02": (C01_DATA, 0, ["C01_M01"], ["C01_M02"], 1, 600, 700, {"critical", "postgame_blocked"}),
    "C02_M01": (C01_DATA, 0, ["C01_M01"], [], 1, 700, 800, set()),
    "C02_M02": (C02_M02_DATA, 0, ["C01_M01"], [], 2, 900, 1000, set()),
    "C02_M03": (C01_DATA, 1500, ["C01_M02"], ["C02_M03"], 2, 1100, 1500, {"critical"}),
    "C02_M04": (C01_DATA, 1500, ["C01_M02"], [], 3, 1200, 1400, set()),
    "C03_M01": (C01_DATA, 5000, ["C02_M03"], ["C03_M01"], 3, 1600, 2500, {"critical"}),
    "C03_M02": (C01_DATA, 5000, ["C02_M03"], [], 4, 1800, 2200, set()),
    "C03_M03": (C01_DATA, 8000, ["C02_M03"], [], 4, 2000, 2600, set()),
    "C04_M01": (C04_DATA, 12000, ["C03_M01"], ["C04_M01"], 5, 5000, 8000, {"critical", "final"}),
    "CH_M01": (C01_DATA, 0, ["C04_M01"], [], 4, 3000, 3000, {"challenge"}),
}
# Fields a mission has beyond the table's columns, written as they are.
EXTRA_FIELDS = {"C01_M01": {"m_missionDataTemplate": "missions/MissionDataTemplate_C01_M01.json"}}
# The outpost run: generated from its template, an away team sent into the outpost station.
MISSIONS["C02_M05"] = (None, 0, ["C01_M01"], [], 2, 1000, 1200, set())
# The outpost run sends a team in: the briefing lists it with the away-team entry.
EXTRA_FIELDS["C02_M05"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M05.json",
                           "m_isAwayTeamMission": True}
# The champion hunt: generated for a champion already met; it pays the hunted champion's rewards.
MISSIONS["C02_M23"] = (None, 0, ["C01_M01"], [], 3, 0, 0, set())
EXTRA_FIELDS["C02_M23"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M23.json",
                           "m_isChampionObjectiveOnly": True}
# Champions that must all be defeated before a mission is offered after completion.
CHAMPIONS_REQUIRED = {"CH_M01": ["Champion_Vhorask"]}
# News items (identifier names) filed when a mission is won or lost.
NEWS = {"C01_M01": {"Complete": "News_C01_M01_Complete", "Fail": "News_C01_M01_Fail"}}
# Challenge titles: the pieces substituted in order into the mission's title.
CHALLENGE_TITLE_PIECES = {"CH_M01": ["challenge_piece_gauntlet", "challenge_piece_no_retreat"]}
COMPLETION_MISSION = "C04_M01"

# Champions in catalogue order: identifier: (speech stem, number, research to appear, credit and
# research reward, jabber event).
CHAMPIONS = {
    "Champion_Vhorask": ("vhorask", 1, 3000, 1500, 1200, "ChampionJabberDeep"),
    "Champion_Izelle": ("izelle", 2, 9000, 2000, 1800, "ChampionJabberHigh"),
    "Champion_Krennoth": ("krennoth", 3, 15000, 2500, 2400, "ChampionJabberDeep"),
}
TAUNTS = 5

# Difficulty tier sets: (minimum research, enemy damage easiest/hardest, accuracy easiest/hardest,
# enemy health, recruit level (0-based), boarders min/max total, tougher min/max, max ships aligned,
# max wings attacking directly, shaping offset, recruit preset, passenger health).
TIERS = {
    "Main": [
        (0, (0.5, 0.8), (0.35, 0.55), 0.8, 0, (2, 3), (0, 0), 2, 1, 0.3, "", 1.2),
        (2000, (0.6, 0.9), (0.4, 0.6), 0.9, 0, (2, 4), (0, 1), 2, 2, 0.2, "", 1.1),
        (6000, (0.7, 1.0), (0.45, 0.7), 1.0, 1, (3, 4), (1, 1), 2, 2, 0.1, "", 1.0),
        (12000, (0.8, 1.15), (0.5, 0.75), 1.1, 2, (3, 5), (1, 2), 3, 2, 0.0, "", 1.0),
        (20000, (0.9, 1.3), (0.55, 0.8), 1.25, 3, (4, 6), (2, 3), 3, 3, -0.1, "", 0.9),
    ],
    "DLC": [
        (0, (0.7, 1.0), (0.45, 0.7), 1.0, 2, (3, 4), (1, 1), 2, 2, 0.1, "", 1.0),
        (12000, (0.8, 1.2), (0.5, 0.8), 1.15, 3, (3, 5), (1, 2), 3, 2, 0.0, "", 1.0),
        (25000, (0.9, 1.35), (0.55, 0.85), 1.3, 4, (4, 6), (2, 3), 3, 3, -0.1, "", 0.9),
    ],
}
# Option multipliers (Casual, PanicStation and Classic), the same for every set.
OPTION_MULTIPLIERS = {
    "m_panicStationsDamageMultiplier": 1.1, "m_casualDamageMultiplier": 0.5,
    "m_casualEnemyHealthMultiplier": 0.75, "m_panicStationsEnemyHealthMultiplier": 1.15,
    "m_casualBoarderMultiplier": 0.5, "m_classicDamageMultiplier": 1.0, "m_classicEnemyHealthMultiplier": 1.0,
}
# Game modes: (difficulty tier set, research reward factor by plays before).
MODES = {
    "GameMode_MainCampaign": ("Main", [1, 0.5, 0.25, 0.1, 0]),
    "GameMode_DLC1": ("DLC", [1, 0.5, 0.25, 0.1, 0]),
    "GameMode_DLC2": ("DLC", [1, 0.5, 0.25, 0.1, 0]),
}
# The random break events a mode's missions meet (written by the sector generator).
RANDOM_EVENT_LISTS = {"GameMode_MainCampaign": "missions/events/MissionEventList_Main.json"}

# Texts: key stem: (English, Japanese). Missions have "mission_<ref>_title", "_briefing" and
# "_objective"; champions "champion_<stem>0<n>_name", "_description" ({0}: the name), "_greeting",
# "_subsequent", "_defeat", "_runaway" and "_taunt_01".."_taunt_05".
MISSION_TEXTS = {
    "C01_M01": (("First Flight", "初飛行"),
                ("Take the ship out of Haven and jump to Tarn Crossing. Keep the crew at their stations.",
                 "ヘイヴンから船を出し、ターン・クロッシングへ跳躍せよ。乗員を持ち場に付けておくこと。"),
                ("Reach Tarn Crossing", "ターン・クロッシングに到達する")),
    "C01_M02": (("Shakedown Run", "試験航行"),
                ("A short run to prove the repairs hold. Expect boarders on the way.",
                 "修理が持つか確かめる短い航行だ。途中で乗り込みに備えよ。"),
                ("Complete the shakedown run", "試験航行を終える")),
    "C02_M01": (("Supply Drop", "補給投下"),
                ("A colony is short of medicine. Deliver the crates before the convoy leaves.",
                 "入植地で薬が不足している。輸送船団が出る前に積荷を届けよ。"),
                ("Deliver the supplies", "補給物資を届ける")),
    "C02_M02": (("Drift Patrol", "漂流帯の哨戒"),
                ("An enemy frigate holds the Kessler Drift with its escort. Bring down its shield generators and destroy it.",
                 "敵フリゲートが護衛と共にケスラー漂流帯を押さえている。シールド発生装置を破壊し、撃沈せよ。"),
                ("Destroy the frigate", "フリゲートを撃破する")),
    "C02_M03": (("Signal in the Shoals", "浅瀬の信号"),
                ("An old distress signal repeats from the Vesper Shoals. Find its source.",
                 "ヴェスパー浅瀬から古い救難信号が繰り返されている。発信源を探せ。"),
                ("Find the signal's source", "信号の発信源を見つける")),
    "C02_M04": (("Escort Duty", "護衛任務"),
                ("Keep a freighter alive through hostile space.",
                 "敵地を抜ける貨物船を守り抜け。"),
                ("Escort the freighter", "貨物船を護衛する")),
    "C03_M01": (("Into the Veil", "ヴェールの奥へ"),
                ("The signal led beyond the Cinder Veil. Follow it and hold together.",
                 "信号はシンダー・ヴェールの向こうへ続いていた。追跡し、結束を保て。"),
                ("Cross the Veil", "ヴェールを越える")),
    "C03_M02": (("Salvage Rights", "サルベージ権"),
                ("A wreck full of parts waits at the edge of the sector. So do its claimants.",
                 "宙域の端に部品だらけの残骸がある。所有を主張する者たちもいる。"),
                ("Salvage the wreck", "残骸を回収する")),
    "C03_M03": (("Deep Survey", "深宇宙調査"),
                ("Chart the Meridian Deep for the research council.",
                 "研究評議会のためにメリディアン深淵を測量せよ。"),
                ("Chart the deep", "深淵を測量する")),
    "C04_M01": (("Last Light", "最後の光"),
                ("Everything has led here. End the threat at its heart.",
                 "すべてはここへ通じていた。脅威をその中心で終わらせよ。"),
                ("End the threat", "脅威を終わらせる")),
    "CH_M01": (("Challenge: {0}, {1}", "チャレンジ：{0}、{1}"),
               ("A run for veterans only. No help is coming.", "熟練者だけの任務だ。援軍は来ない。"),
               ("Survive the challenge", "チャレンジを生き延びる")),
}
# The ferry run: passengers carried from Haven to the way station at Orrin Reach.
MISSIONS["C02_M06"] = ("missions/MissionData_C02_M06.json", 0, ["C01_M01"], [], 1, 650, 700, set())
MISSION_TEXTS["C02_M06"] = (("Ferry Run", "連絡便"),
                            ("Three civilians need passage to the way station at Orrin Reach. Land there and let them off.",
                             "民間人三名をオリン・リーチの中継ステーションまで送れ。着陸して降ろすこと。"),
                            ("Deliver the passengers", "乗客を送り届ける"))
# The freighter convoy: a freighter escorted from Haven through Orrin Reach to its dock at Cinder
# Veil, with the texts its freighter, its alerts and its objectives speak.
MISSIONS["C02_M07"] = ("missions/MissionData_C02_M07.json", 0, ["C01_M01"], [], 2, 900, 900, set())
MISSION_TEXTS["C02_M07"] = (("Freighter Convoy", "貨物船団"),
                            ("A freighter leaves Haven for its dock at Cinder Veil. Jump with it, keep the raiders "
                             "off and see it docked.",
                             "貨物船がヘイヴンからシンダー・ヴェールのドックへ向かう。共に跳躍し、襲撃者を退け、"
                             "入渠まで見届けよ。"),
                            ("See the freighter docked", "貨物船の入渠を見届ける"))
# The hazard run: generated from its template, through meteor showers, storms and a comet to the
# black hole at Halcyon Gap.
MISSIONS["C02_M08"] = (None, 0, ["C01_M01"], [], 3, 1100, 1300, set())
EXTRA_FIELDS["C02_M08"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M08.json"}
MISSION_TEXTS["C02_M08"] = (("Hazard Run", "危険宙域航行"),
                            ("Survey the black hole at Halcyon Gap. Expect meteor showers, storms and worse on the way. "
                             "Keep the pilot seated and the engines powered.",
                             "ハルシオン・ギャップのブラックホールを調査せよ。途中で流星群や嵐などが予想される。"
                             "操縦席を空けず、エンジンに電力を絶やすな。"),
                            ("Reach the black hole and return", "ブラックホールに到達して帰還する"))
# The champion hunt's card and generated texts: {0} is the target area, {1} the champion.
MISSION_TEXTS["C02_M23"] = (("Hunt for {1}", "{1}を追え"),
                            ("{1} has been seen near {0}. Fly there, wait for the champion to show itself and "
                             "bring it down.",
                             "{0}付近で{1}が目撃された。現地へ飛び、チャンピオンが姿を現すのを待って撃墜せよ。"),
                            ("Defeat the champion", "チャンピオンを撃破する"))
EXTRA_TEXTS = {
    "challenge_piece_gauntlet": ("The Gauntlet", "試練の道"),
    "challenge_piece_no_retreat": ("No Retreat", "退路なし"),
}
# The campaign's end: C04_M01's win plays the final cutscene, then the victories and the credits.
EXTRA_FIELDS["C04_M01"] = {"m_cutsceneRig": "templates/base/FinalCutscene.json"}
EXTRA_TEXTS.update({
    "base_final_commander_1": ("The Reravid fleet is broken. You did what no crew before you could.",
                               "レラヴィッド艦隊は壊滅した。君たちはどの乗組員にもできなかったことを成し遂げた。"),
    "base_final_commander_2": ("Stand down, Captain. The station remembers every one of you.",
                               "任務完了だ、艦長。ステーションは君たち一人一人を忘れない。"),
    "endgame_title_c04_m01": ("Last Light Endured", "最後の光を越えて"),
    "endgame_title_champion": ("{0} Defeated", "{0}を撃破"),
    "endgame_champion_unknown": ("An Unknown Champion", "正体不明のチャンピオン"),
})
# The last mission's arrival at Orrin Reach.
EXTRA_TEXTS.update({
    "mission_c04_m01_arrival": ("This is their last stand, Captain. Break them here and it is over.",
                                "これが奴らの最後の抵抗だ、艦長。ここで打ち破れば終わる。"),
})
# The outpost run's card, and the texts of its level (the generated mission's own title, briefing
# and debriefing line) and station.
MISSION_TEXTS["C02_M05"] = (("Outpost Call", "前哨基地への寄港"),
                            ("A quiet outpost in Meridian Deep stopped answering. Land and send a team in.",
                             "メリディアン深淵の静かな前哨基地が応答しなくなった。着陸し、上陸班を送り込め。"),
                            ("Send a team into the outpost", "前哨基地に上陸班を送る"))
EXTRA_TEXTS.update({
    "freighter_callsign": ("Freighter Brisk Tern", "貨物船ブリスク・ターン"),
    "mission_event_bar_freighter_area": ("Freighter under attack", "貨物船が攻撃を受けている"),
    "freighter_alert_cargo_ship_jumping": ("Freighter charging its drive", "貨物船が跳躍準備中"),
    "mission_speech_c01_m06_under_attack": ("We're taking fire in {0}! We need you here!",
                                            "{0}で攻撃を受けている！来てくれ！"),
    "mission_speech_c01_m06_buckle_down_hint": ("The freighter is under fire in {0}. Get over there.",
                                                "貨物船が{0}で攻撃を受けている。急行せよ。"),
    "mission_speech_c01_m06_preparing_to_jump": ("Spinning up the drive for {0}. Cover us.",
                                                 "{0}への跳躍準備中。援護を頼む。"),
    "mission_speech_c01_m06_jumping_now": ("Jumping to {0} now!", "今から{0}へ跳躍する！"),
    "mission_objective_freighter_defend": ("Keep the freighter alive", "貨物船を守る"),
    "mission_objective_escort_freighter": ("Escort the freighter to {0}", "貨物船を{0}まで護衛する"),
    "mission_objective_freighter_wait_for_deploy": ("Guard the freighter while it sets up the gate",
                                                    "貨物船がゲートを設置する間、護衛する"),
    "mission_objective_completed_freighter_escorted": ("Freighter escorted", "貨物船の護衛完了"),
})
# The garrison run: an away team into a guarded garrison whose guards come up in waves.
MISSIONS["C02_M13"] = (None, 0, ["C01_M01"], [], 3, 1300, 1500, set())
EXTRA_FIELDS["C02_M13"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M13.json"}
MISSION_TEXTS["C02_M13"] = (("Garrison Raid", "駐屯基地強襲"),
                            ("A garrison in Meridian Deep raises its guards from lift pods. Land, send a team in "
                             "and bring it back alive.",
                             "メリディアン深淵の駐屯基地は昇降ポッドから警備兵を繰り出す。着陸し、上陸班を送り込み、"
                             "生きて連れ戻せ。"),
                            ("Raid the garrison", "駐屯基地を強襲する"))
EXTRA_TEXTS.update({
    "awayteam_outpost02_title": ("Garrison Raid", "駐屯基地強襲"),
    "awayteam_outpost02_briefing": ("Guards patrol the garrison and more come up through its lift pods; a turret "
                                    "watches the corridor. Send three crew in and bring them back to the dock.",
                                    "駐屯基地には警備兵が巡回し、昇降ポッドから増援が現れる。通路はタレットが見張っている。"
                                    "乗員3名を送り込み、ドックへ連れ戻せ。"),
    "awayteam_outpost02_debriefing": ("Raided the garrison", "駐屯基地を強襲した"),
})
# The prison run: an away team frees two prisoners, who make their own way aboard.
MISSIONS["C02_M20"] = (None, 0, ["C01_M01"], [], 3, 1300, 1500, set())
EXTRA_FIELDS["C02_M20"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M20.json",
                           "m_isAwayTeamMission": True}
MISSION_TEXTS["C02_M20"] = (("Cell Block", "独房区画"),
                            ("Two people are held in a prison station's cell block in Meridian Deep. Land, send a "
                             "team in, open the cells and see them aboard.",
                             "メリディアン深淵の監獄ステーションの独房区画に2人が囚われている。着陸し、上陸班を送り込み、"
                             "独房を開けて2人を船へ連れ帰れ。"),
                            ("Free the prisoners", "囚人を解放する"))
EXTRA_TEXTS.update({
    "awayteam_outpost03_title": ("Cell Block", "独房区画"),
    "awayteam_outpost03_briefing": ("Two prisoners wait behind the cell block's locked door. The lever in the corridor "
                                    "opens it; once free they walk to the dock and come aboard.",
                                    "独房区画の施錠された扉の奥に囚人2人がいる。通路のレバーで扉が開く。解放されると2人は"
                                    "ドックへ歩き、乗船する。"),
    "awayteam_outpost03_debriefing": ("Freed the prisoners", "囚人を解放した"),
    "awayteam_outpost03_objective_rescue": ("Free the prisoners and see them to the dock",
                                            "囚人を解放し、ドックまで送り届ける"),
    "mission_objective_away_team_rescue_passenger": ("Rescue the trapped people", "閉じ込められた人々を救出する"),
    # What a freed prisoner says: thanks, then where it is heading.
    "awayteam_speech_rescue_speech_01": ("Thank you! I thought nobody was coming.", "ありがとう！誰も来ないと思っていた。"),
    "awayteam_speech_rescue_speech_02": ("You came for us!", "助けに来てくれたのか！"),
    "awayteam_speech_rescue_speech_03": ("Finally, the door's open!", "やっと扉が開いた！"),
    "awayteam_speech_rescue_speech_04": ("I owe you my life.", "命の恩人だ。"),
    "awayteam_speech_rescue_speech_05": ("Get me out of this place!", "ここから出してくれ！"),
    "awayteam_speech_rescue_speech_06": ("I can walk. Let's go.", "歩ける。行こう。"),
    "awayteam_speech_rescue_speech_07": ("Am I glad to see you.", "会えて本当に嬉しい。"),
    "awayteam_speech_rescue_ship_01": ("I'll head for your ship.", "あなたたちの船へ向かう。"),
    "awayteam_speech_rescue_ship_02": ("I'll make my way to the dock.", "ドックまで自分で行く。"),
    "awayteam_speech_rescue_ship_03": ("See you aboard.", "船で会おう。"),
    "awayteam_speech_rescue_ship_04": ("I know the way back to the dock.", "ドックへの道は分かる。"),
    "awayteam_speech_rescue_escape_pod_01": ("I'll take an escape pod.", "脱出ポッドを使う。"),
    "awayteam_speech_rescue_escape_pod_02": ("There's a pod nearby. I'm going.", "近くにポッドがある。行くよ。"),
    "awayteam_speech_rescue_escape_pod_03": ("Heading for the pods.", "ポッドへ向かう。"),
    "awayteam_speech_rescue_escape_pod_04": ("I'll launch a pod and meet you out there.", "ポッドで脱出して外で落ち合おう。"),
    "awayteam_speech_rescue_escape_pod_05": ("A pod will get me out.", "ポッドで脱出する。"),
})
EXTRA_TEXTS.update({
    "awayteam_outpost01_title": ("Outpost Call", "前哨基地への寄港"),
    "awayteam_outpost01_briefing": ("The outpost in Meridian Deep has gone silent. Land at its dock, send three crew "
                                    "in and bring them back to the dock.",
                                    "メリディアン深淵の前哨基地が沈黙した。ドックに着陸し、乗員3名を送り込み、ドックへ連れ戻せ。"),
    "awayteam_outpost01_debriefing": ("Visited the outpost", "前哨基地を訪れた"),
    "awayteam_station_beacon_name": ("Outpost dock", "前哨基地ドック"),
    "awayteam_outpost_alarm": ("Alarm raised", "警報発令"),
    "awayteam_outpost_self_destruct": ("Outpost self-destruct: back to the dock", "前哨基地自爆：ドックへ戻れ"),
})
# The away crew list's group selectors: the whole team, and each pair by the members' numbers.
EXTRA_TEXTS.update({
    "awayteam_group_select_all": ("All", "全員"),
    "awayteam_group_select_a": ("1+2", "1+2"),
    "awayteam_group_select_b": ("2+3", "2+3"),
    "awayteam_group_select_c": ("1+3", "1+3"),
})
# The away level's hack consoles and what the ship's computer says of a sent code.
EXTRA_TEXTS.update({
    "awayteam_outpost_vault_lock": ("Vault lock", "金庫室の錠"),
    "awayteam_outpost_objective_power": ("Repair the outpost's power relay", "前哨基地の電力中継器を修理する"),
    "awayteam_outpost_objective_vault": ("Hack the vault lock at the security desk", "警備デスクで金庫室の錠をハックする"),
    "awayteam_outpost_objective_artifacts": ("Bring both artifacts to the cargo hold", "両方の遺物を貨物室へ運ぶ"),
    "awayteam_outpost_hint_desk": ("Power is back: the security desk can be used", "電力復旧：警備デスクが使える"),
    "awayteam_pods_credits": ("Open supply crates", "補給箱を開ける"),
    "awayteam_pods_credits_done": ("Supply crates opened", "補給箱を開けた"),
    "awayteam_pods_research": ("Open research crates", "研究箱を開ける"),
    "awayteam_pods_research_done": ("Research crates opened", "研究箱を開けた"),
    "hacking_accepted_finished_topbar": ("Code accepted. Hack complete.", "コード承認。ハック完了。"),
    "hacking_accepted_continue_topbar": ("Code accepted. Send the next one.", "コード承認。次のコードを送信せよ。"),
    "hacking_rejected_topbar": ("Code rejected.", "コード拒否。"),
})
# The cloaked minefield: cloaking fighters, their generator ship and mine layers at Orrin Reach.
MISSIONS["C02_M12"] = ("missions/MissionData_C02_M12.json", 0, ["C01_M01"], [], 3, 1100, 1300, set())
MISSION_TEXTS["C02_M12"] = (("Cloaked Minefield", "見えざる機雷原"),
                            ("Ships vanish near Orrin Reach. Something hides there behind a cloak and sows mines. "
                             "Hack its cloak generator, shake the mines off with the EMP and clear the area.",
                             "オリン・リーチ付近で船が消えている。何者かが遮蔽装置に隠れ、機雷を撒いている。"
                             "遮蔽発生装置をハッキングし、EMPで機雷を振り払い、宙域を掃討せよ。"),
                            ("Clear Orrin Reach", "オリン・リーチを掃討する"))
EXTRA_TEXTS.update({
    "event_cloak_generator_disabled": ("Cloaks down", "遮蔽装置停止中"),
    "hackable_cloak_generator_name": ("Cloak generator", "遮蔽発生装置"),
    "weapon_name_mine_launcher": ("Mine Launcher Mk {0}", "機雷投射機 Mk {0}"),
})
CHAMPION_TEXTS = {
    "Champion_Vhorask": {
        "name": ("Vhorask the Hollow", "虚ろなるヴォラスク"),
        "description": ("{0} hunts lone ships and keeps their hulls.", "{0}は単独の船を狩り、その船体を持ち帰る。"),
        "greeting": ("Another shell for my collection.", "また一つ、収集品の殻が来たか。"),
        "subsequent": ("You again. Your hull still fits my wall.", "また貴様か。その船体は壁に似合う。"),
        "defeat": ("My collection... scatters...", "我が収集品が…散っていく…"),
        "runaway": ("Keep your shell. For now.", "殻は預けておく。今はな。"),
        "taunts": [("Your shields are paper.", "貴様の盾は紙だ。"), ("Run, little shell.", "逃げろ、小さな殻よ。"),
                   ("I hear your crew breathing.", "乗員の息遣いが聞こえるぞ。"),
                   ("Every ship breaks.", "どの船もいずれ壊れる。"), ("Closer. Closer.", "もっと近くへ。")],
    },
    "Champion_Izelle": {
        "name": ("Izelle of the Nine Stars", "九つ星のイゼル"),
        "description": ("{0} never misses and never forgets a face.", "{0}は狙いを外さず、顔を忘れない。"),
        "greeting": ("Hold still. This will be quick.", "動くな。すぐに終わる。"),
        "subsequent": ("I remember your ship.", "その船は覚えている。"),
        "defeat": ("Nine stars... and none for me.", "九つの星…私のものは一つもない…"),
        "runaway": ("Another day, captain.", "また別の日に、艦長。"),
        "taunts": [("Aim, breathe, fire.", "狙い、息を吸い、撃つ。"), ("You fly like a freighter.", "貨物船のような飛び方だ。"),
                   ("I counted your guns.", "砲の数は数えた。"), ("Too slow.", "遅すぎる。"),
                   ("Star nine is yours.", "九番目の星は貴様だ。")],
    },
    "Champion_Krennoth": {
        "name": ("Krennoth Ironmaw", "鉄顎のクレノス"),
        "description": ("{0} rams first and asks nothing.", "{0}はまず体当たりし、何も問わない。"),
        "greeting": ("Brace yourselves!", "衝撃に備えろ！"),
        "subsequent": ("This time I break you in two.", "今度こそ真っ二つにしてやる。"),
        "defeat": ("Iron... bends...", "鉄が…曲がる…"),
        "runaway": ("I will be back with a bigger ship.", "もっと大きな船で戻ってくる。"),
        "taunts": [("Hold on to something.", "何かにつかまっていろ。"), ("Your hull sings.", "貴様の船体が鳴いているぞ。"),
                   ("Nothing stops iron.", "鉄は止まらない。"), ("Closer is better.", "近いほど良い。"),
                   ("Crunch.", "ぐしゃり。")],
    },
}
LANGUAGES = [("en", 0, 0), ("ja", 1, 1)]


# The random events' own texts.
EXTRA_TEXTS.update({
    "data_cache_name": ("Data Cache", "データキャッシュ"),
})


def dump(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def mission_path(ref):
    return "campaigns/%s.json" % ref


def champion_path(identifier):
    return "campaigns/champions/%s.json" % identifier


def speech_stem(identifier):
    stem, number = CHAMPIONS[identifier][:2]
    return "champion_%s0%d" % (stem, number)


def mission_asset(ref):
    data, threshold, required, hidden_by, risk, credits, research, flags = {**MISSIONS, **UNLISTED_MISSIONS}[ref]
    stem = "mission_%s" % ref.lower()
    fields = {
        "m_uniqueReference": ref,
        "m_missionTitle": stem + "_title",
        "m_missionBriefingText": stem + "_briefing",
        "m_missionDebriefObjectiveText": stem + "_objective",
        "m_missionRewardFunds": credits,
        "m_missionRewardResearch": research,
        "m_researchRequiredThreshold": threshold,
        "m_missionCompletionsRequired": required,
        "m_dontShowIfComplete": hidden_by,
        "m_riskValue": risk,
        "m_isCriticalMission": "critical" in flags,
        "m_isFinalMission": "final" in flags,
        "m_blockPostGame": "postgame_blocked" in flags,
        "m_isChallengeMission": "challenge" in flags,
    }
    if data:
        fields["m_missionData"] = data
    if ref in CHAMPIONS_REQUIRED:
        fields["m_championDefeatsRequired"] = [champion_path(c) for c in CHAMPIONS_REQUIRED[ref]]
    for which, item in NEWS.get(ref, {}).items():
        fields["m_newsOn" + which] = item
    if ref in CHALLENGE_TITLE_PIECES:
        fields["m_useChallengeMissionTitle"] = True
        fields["m_challengeMissionTitleAddition"] = CHALLENGE_TITLE_PIECES[ref]
    fields.update(EXTRA_FIELDS.get(ref, {}))
    return {"type": "CampaignMissionData", "fields": fields}


def champion_asset(identifier):
    _, _, research, credits, research_reward, jabber = CHAMPIONS[identifier]
    stem = speech_stem(identifier)
    return {"type": "ReravidChampionData", "fields": {
        "m_championName": stem + "_name",
        "m_championDescription": stem + "_description",
        "m_uniqueIdentifier": identifier,
        "m_researchRequiredToAppear": research,
        "m_appearSpeechInitial": stem + "_greeting",
        "m_appearSpeechSubsequent": stem + "_subsequent",
        "m_deathSpeech": stem + "_defeat",
        "m_retreatSpeech": stem + "_runaway",
        "m_tauntSpeech": ["%s_taunt_0%d" % (stem, k) for k in range(1, TAUNTS + 1)],
        "m_jabberEvent": jabber,
        # Its ship in missions (written by the sector generator).
        "m_inGameTemplateSoftReference": "templates/space/ships/%sShip.json" % identifier,
        "m_rewardCredits": credits,
        "m_rewardResearch": research_reward,
    }}


# What a lost ship is replaced by, at every tier.
DEFAULT_SHIP = "ships/ShipUpgrades_DefaultShip.json"


def difficulty_asset(name):
    tiers = []
    for (minimum, damage, accuracy, health, level, boarders, tougher, align, wings, shaping, preset,
         passengers) in TIERS[name]:
        tiers.append({
            "m_minResearchPoints": minimum,
            "m_enemyDamageMultiplier": {"m_easiestValue": damage[0], "m_hardestValue": damage[1]},
            "m_enemyAccuracy": {"m_easiestValue": accuracy[0], "m_hardestValue": accuracy[1]},
            "m_enemyHealthMultiplier": health,
            "m_newRecruitStartingLevel0Based": level,
            "m_minBoardersTotal": boarders[0], "m_maxBoardersTotal": boarders[1],
            "m_minBoardersTougher": tougher[0], "m_maxBoardersTougher": tougher[1],
            "m_maxGroupAlign": align, "m_maxWingsDirect": wings,
            "m_shapingDifficultyModifierOffset": shaping,
            "m_newRecruitEquipmentPresetName": preset,
            "m_passengerHealthMultiplier": passengers,
            "m_defaultShip": DEFAULT_SHIP,
        })
    fields = dict(OPTION_MULTIPLIERS)
    fields["m_difficultySettings"] = tiers
    return {"type": "GameDifficultySettings", "name": "Difficulty_" + name, "fields": fields}

# The capital ships' missions (written by tools/sector/capital_ships.py): destroy the mothership,
# take an outpost, hunt the armed frigate; and the names of their hackable systems.
for _ref, _risk, _credits, _research in (("C02_M09", 3, 1300, 1500), ("C02_M10", 3, 1200, 1400),
                                         ("C02_M11", 2, 1000, 1100)):
    MISSIONS[_ref] = ("missions/MissionData_%s.json" % _ref, 0, ["C01_M01"], [], _risk, _credits, _research, set())
MISSION_TEXTS["C02_M09"] = (("Carrier Down", "母艦撃沈"),
                            ("An enemy mothership is launching fighters over Orrin Reach. Bring down its shield "
                             "generators, then destroy its engine core.",
                             "敵母艦がオリン・リーチ上空で戦闘機を発進させている。シールド発生装置を破壊し、"
                             "エンジンコアを撃破せよ。"),
                            ("Destroy the mothership", "母艦を撃破する"))
MISSION_TEXTS["C02_M10"] = (("Outpost Breach", "前哨基地突破"),
                            ("The enemy has built an outpost in the Kessler Drift. Tag it, break its shield and "
                             "destroy its reactor.",
                             "敵がケスラー漂流帯に前哨基地を築いた。タグ付けし、シールドを破り、反応炉を破壊せよ。"),
                            ("Destroy the outpost's reactor", "前哨基地の反応炉を破壊する"))
MISSION_TEXTS["C02_M11"] = (("Frigate Hunt", "フリゲート狩り"),
                            ("An armed frigate guards Orrin Reach. Its generators keep the shield over its core: "
                             "take them down, then the core.",
                             "武装フリゲートがオリン・リーチを守っている。発生装置がコアのシールドを保っている。"
                             "まず発生装置を、次にコアを破壊せよ。"),
                            ("Destroy the armed frigate", "武装フリゲートを撃破する"))
# The rogue android base and its megaweapon (tools/sector/capital_ships.py).
MISSIONS["C02_M14"] = ("missions/MissionData_C02_M14.json", 0, ["C01_M01"], [], 4, 1500, 1700, set())
MISSION_TEXTS["C02_M14"] = (("Rogue Machine", "暴走機械"),
                            ("A rogue android base guards a megaweapon over Orrin Reach. Hack its death ray, "
                             "break its fighter bay and heat vents, and hack open the megaweapon's shielding to "
                             "destroy its reactors.",
                             "暴走したアンドロイド基地がオリン・リーチ上空でメガウェポンを守っている。"
                             "デスレイをハッキングし、戦闘機格納庫と排熱口を破壊し、メガウェポンの遮蔽を"
                             "ハッキングで開いて反応炉を破壊せよ。"),
                            ("Destroy the megaweapon", "メガウェポンを破壊する"))
EXTRA_TEXTS.update({
    "hackable_rogue_base_weapon_name": ("Death Ray Control", "デスレイ制御装置"),
    "hackable_megaweapon_node_name": ("Shielding Node", "遮蔽ノード"),
    "mission_item_death_ray_countdown": ("DEATH RAY CHARGING", "デスレイ充填中"),
    "mission_objective_dlc01_m10_01": ("Destroy the megaweapon's reactors", "メガウェポンの反応炉を破壊する"),
})
EXTRA_TEXTS.update({
    "hackable_mothership_bay_name": ("Fighter Bay", "戦闘機格納庫"),
    "hackable_outpost_shield_name": ("Outpost Shield System", "前哨基地シールド装置"),
})
# The mothership fight's top-bar tips (C02_M09): its generators first, then its exposed core.
EXTRA_TEXTS.update({
    "topbarhint_mothership_first_stage": ("The mothership's shield generators feed its reactor shield: destroy them "
                                          "to bring the shield down.",
                                          "母艦のシールド発生装置が反応炉シールドを支えている。破壊してシールドを落とせ。"),
    "topbarhint_mothership_first_stage_part2": ("Tag the shield generators so your guns fire at them; nothing gets "
                                                "through the reactor shield while one stands.",
                                                "シールド発生装置をタグ付けして砲撃させよう。一基でも残っていれば反応炉シールドは破れない。"),
    "topbarhint_mothership_second_stage": ("The reactor shield is down! Tag the engine core and destroy it.",
                                           "反応炉シールドが消えた！エンジンコアをタグ付けして破壊せよ。"),
})

# The general top-bar tips, one per rule of the mission's tip table (with the controller texts of
# the two tips that have one): what the situation is, what to do, and why.
EXTRA_TEXTS.update({
    "topbarhint_fires_not_extinguished": ("Fire aboard! Send a crew member to grab an extinguisher and put it out.",
                                          "艦内で火災発生！クルーに消火器を持たせて消火させよう。"),
    "topbarhint_crew_incapacitated": ("A crew member is down and dying. Have someone take a medical kit to them "
                                      "before it is too late.",
                                      "クルーが倒れている。手遅れになる前に、誰かに医療キットを持って行かせよう。"),
    "topbarhint_boarded": ("Boarders on the ship! Arm your crew with phaser rifles and send them to fight.",
                           "敵が艦内に侵入！クルーにフェイザーライフルを持たせて迎え撃て。"),
    "topbarhint_no_comms_officer": ("The comms station is empty. Seat someone there to scan, hack and call for help.",
                                    "通信ステーションが無人だ。誰かを配置すればスキャンやハッキングができる。"),
    "topbarhint_evasiveness_nopilot_asteroids": ("Asteroids all around and nobody at the helm! Seat a pilot so the "
                                                 "ship can dodge them.",
                                                 "小惑星帯なのに操縦席が無人だ！パイロットを座らせて回避させよう。"),
    "topbarhint_evasiveness_nopilot": ("Nobody is flying the ship. Seat a pilot: a piloted ship dodges more shots.",
                                       "操縦席が無人だ。パイロットがいれば被弾を回避しやすくなる。"),
    "topbarhint_evasiveness_asteroids": ("This sector is full of asteroids: a seated pilot dodges them, and the "
                                         "shields take what gets through.",
                                         "この宙域は小惑星だらけだ。パイロットが回避し、すり抜けた分はシールドが受け止める。"),
    "topbarhint_many_fighters_few_gunners": ("Many enemies and few gunners. Seat more crew at the weapon stations.",
                                             "敵が多いのに砲手が足りない。武器ステーションにクルーを増やそう。"),
    "topbarhint_reminder_tagging": ("Tag enemies to tell your gunners what to shoot first.",
                                    "敵をタグ付けして、砲手に優先目標を指示しよう。"),
    "topbarhint_no_waypoint_tagged": ("All clear. Tag the next sector on your route to fly on towards the objective.",
                                      "敵影なし。目的地へ向かう航路の次の宙域をタグ付けして進もう。"),
    "topbarhint_no_waypoint_tagged_routes": ("All clear. The safest and the fastest route part ways here: open the "
                                             "sector map, choose one and tag its next sector.",
                                             "敵影なし。最も安全な航路と最速の航路がここで分かれる。星域図を開き、"
                                             "どちらかを選んで次の宙域をタグ付けしよう。"),
    "topbarhint_crew_external_no_spacesuit": ("A crew member is going outside without a space suit! Have them "
                                              "fetch one first.",
                                              "宇宙服なしで船外へ出ようとしているクルーがいる！先に宇宙服を取りに行かせよう。"),
    "topbarhint_charging_hyperjump_enemies": ("The hyperdrive is charging with enemies about. Keep the shields up "
                                              "and the guns firing until you jump.",
                                              "敵がいる中でハイパードライブを充填中。跳躍するまでシールドを張り、砲撃を続けよう。"),
    "topbarhint_no_power_engines": ("The engines have no power, so the ship cannot move. Have your engineer route "
                                    "power to them.",
                                    "エンジンに電力がなく、艦が動けない。エンジニアに電力を回させよう。"),
    "topbarhint_fastforward_touch": ("Nothing to do until you arrive: tap Fast to speed up the flight.",
                                     "到着まで待つだけだ。「早送り」をタップして航行を早めよう。"),
    "topbarhint_fastforward_gamepad": ("Nothing to do until you arrive: hold the fast-forward button to speed up "
                                       "the flight.",
                                       "到着まで待つだけだ。早送りボタンを長押しして航行を早めよう。"),
    "topbarhint_medbay_use": ("A crew member is badly hurt. Send them to the medical bay to heal.",
                              "重傷のクルーがいる。医務室に送って治療させよう。"),
    "topbarhint_medbay_finished": ("The medical bay has nothing left to give. Heal the wounded with the medical kits "
                                   "aboard.",
                                   "医務室の治療能力が尽きた。艦内の医療キットで負傷者を治療しよう。"),
    "topbarhint_medbay_finished_escape_pod": ("The medical bay is spent and there are no medical kits aboard. Put "
                                              "the badly hurt in an escape pod to save their lives.",
                                              "医務室の治療能力が尽き、医療キットもない。重傷者を脱出ポッドに乗せて命を救おう。"),
    "topbarhint_medbay_escape_pod": ("A crew member in an escape pod leaves the ship and gets home safe, but is out "
                                     "of this mission.",
                                     "脱出ポッドに乗ったクルーは艦を離れて無事に帰還するが、この任務には戻らない。"),
    "topbarhint_medbay_critical_escape_pod": ("The reactor is critical! Seat crew in the escape pods so they live "
                                              "if the ship is lost.",
                                              "反応炉が危険な状態だ！艦を失っても助かるよう、クルーを脱出ポッドに乗せよう。"),
    "topbarhint_scan_currently_lined_up": ("Something is lined up for a scan. Have your comms officer scan it.",
                                           "スキャン対象を捉えた。通信士にスキャンさせよう。"),
    "topbarhint_hack_object_standard": ("A system in range can be hacked. Have your comms officer enter the code "
                                        "shown on the comms panel.",
                                        "ハッキングできるシステムが射程内にある。通信士に通信パネルのコードを入力させよう。"),
    "topbarhint_hack_object_printed": ("A system in range can be hacked. Its code comes out of the comms printer: "
                                       "read it and enter it on the comms panel.",
                                       "ハッキングできるシステムが射程内にある。コードは通信プリンターから出てくる。"
                                       "読み取って通信パネルに入力しよう。"),
    "topbarhint_not_enough_power_jump": ("The hyperdrive needs full power to jump. Route more reactor power to it.",
                                         "跳躍にはハイパードライブの全電力が必要だ。反応炉の電力をもっと回そう。"),
    "topbarhint_tag_to_land": ("Your work out there is done. Tag your landing point to set down and end the mission.",
                               "任務目標を達成した。着陸地点をタグ付けして着陸し、任務を終えよう。"),
    "topbarhint_engine_destroyed": ("An engine is destroyed and the ship is slowed. Send a crew member to repair it.",
                                    "エンジンが破壊され、艦の速度が落ちている。クルーに修理させよう。"),
    "topbarhint_oxygen_repair": ("The oxygen system is down! Send a crew member to repair it before the air runs out.",
                                 "酸素装置が停止！空気がなくなる前に、クルーに修理させよう。"),
    "topbarhint_conduit_damaged_fire": ("A power conduit is broken. Send a crew member to repair it and get the "
                                        "power flowing again.",
                                        "電力導管が壊れている。クルーに修理させて電力の流れを戻そう。"),
    "topbarhint_reactor_damaged": ("The reactor is badly damaged. Repair it before it goes critical.",
                                   "反応炉が大きく損傷している。危険な状態になる前に修理しよう。"),
    "topbarhint_generic_highlevel": ("A large enemy force! Use your crew's skills and keep every station manned.",
                                     "敵の大部隊だ！クルーのスキルを活かし、全ステーションに人員を配置しよう。"),
    "topbarhint_weapons_focus": ("Many enemies: a gunner's focus skill is ready. Use it to hit harder.",
                                 "敵が多い。砲手の集中スキルが使える。使って火力を上げよう。"),
    "topbarhint_security_backup_power": ("The shields have no power! Your defence officer can switch them to backup "
                                         "power.",
                                         "シールドに電力がない！防御担当は予備電源に切り替えられる。"),
    "topbarhint_weapons_backup_power": ("The weapons have no power! A gunner can fire on backup power.",
                                        "武器に電力がない！砲手は予備電源で射撃できる。"),
    "topbarhint_engineer_boost": ("Your engineer's boost is ready: use it to push through the danger.",
                                  "エンジニアのブーストが使える。危険を切り抜けるために使おう。"),
    "topbarhint_security_replenish_shield": ("A shield is almost gone. Your defence officer can replenish it now.",
                                             "シールドが尽きかけている。防御担当が今すぐ回復できる。"),
    "topbarhint_comms_fighters": ("A swarm of enemies! Your comms officer can call in fighters to help.",
                                  "敵の大群だ！通信士が戦闘機の援護を呼べる。"),
    "awayteam_topbar_hint_send": ("The ship has landed. Send crew to the cargo bay to join the away team.",
                                  "着陸した。クルーを貨物室に送って上陸班に加えよう。"),
    "briefing_awayteam_mission_multiselect": ("You can order the whole team at once: select them all, then give "
                                              "one order.",
                                              "チーム全員に一度に命令できる。全員を選択してから命令しよう。"),
    "briefing_awayteam_mission_multiselect_touch": ("Tap the team button to select everyone, then tap where they "
                                                    "should go.",
                                                    "チームボタンをタップして全員を選択し、行き先をタップしよう。"),
    "briefing_awayteam_mission_multiselect_gamepad": ("Press the team button to select everyone, then choose where "
                                                      "they should go.",
                                                      "チームボタンで全員を選択し、行き先を選ぼう。"),
    "awayteam_topbar_hacknearby": ("This station's code is not shown here: find it written somewhere nearby, then "
                                   "enter it.",
                                   "このステーションのコードはここには表示されない。近くのどこかに記されたコードを探して入力しよう。"),
})


# The gate convoy: a freighter carries a jump gate to Orrin Reach and sets it down there.
MISSIONS["C02_M15"] = ("missions/MissionData_C02_M15.json", 0, ["C01_M01"], [], 2, 950, 1000, set())
MISSION_TEXTS["C02_M15"] = (("Gate Convoy", "ゲート輸送"),
                            ("A freighter carries a new jump gate to Orrin Reach, where the gate towards Cinder Veil "
                             "has gone dark. Escort it there, guard it while it sets the gate down, and expect company. "
                             "The gate's fitter rides with you: set it down alive at the way station.",
                             "貨物船が新しいジャンプゲートをオリン・リーチへ運ぶ。そこではシンダー・ヴェール行きの"
                             "ゲートが停止している。現地まで護衛し、設置が終わるまで守れ。敵の襲来に備えよ。"
                             "ゲートの技師が同乗する。中継ステーションで無事に降ろすこと。"),
                            ("See the new gate set down", "新ゲートの設置を見届ける"))
# The survey run: Haven's gate mended with a drive fetched by the tractor beam, then a survey probe
# carried to Orrin Reach and watched while it works.
MISSIONS["C02_M16"] = ("missions/MissionData_C02_M16.json", 0, ["C01_M01"], [], 1, 700, 900, set())
MISSION_TEXTS["C02_M16"] = (("Survey Run", "測量任務"),
                            ("Haven's gate to Orrin Reach is down: fetch the drifting gate drive, repair it and fit "
                             "it. Then carry the survey probe to Orrin Reach, let it go and stay while it works.",
                             "ヘイヴンのオリン・リーチ行きゲートが停止している。漂流するゲート駆動装置を回収し、"
                             "修理して取り付けよ。その後、測量プローブをオリン・リーチへ運んで放出し、"
                             "作業が終わるまで留まれ。"),
                            ("Launch the survey probe", "測量プローブを放出する"))
EXTRA_TEXTS.update({
    "mission_objective_wait_for_probe": ("Stay with the probe while it works", "プローブの作業が終わるまで留まる"),
    "mission_objective_repair_gate": ("Repair the {0}", "{0}を修理する"),
    "survey_probe_name": ("Survey Probe", "測量プローブ"),
    "gate_drive_name": ("Gate Drive", "ゲート駆動装置"),
    "gate_repair_slot_name": ("Gate Drive Slot", "ゲート駆動装置スロット"),
    "mission_objective_scan_courier": ("Scan the courier's data core", "伝令機のデータコアをスキャンする"),
    "courier_data_core_name": ("Courier Data Core", "伝令機データコア"),
})


# The set pieces (tools/sector/set_pieces.py): defend the colony spaceport; the aid stations.
MISSIONS["C02_M17"] = ("missions/MissionData_C02_M17.json", 0, ["C01_M01"], [], 3, 1200, 1300, set())
MISSIONS["C02_M18"] = ("missions/MissionData_C02_M18.json", 0, ["C01_M01"], [], 2, 900, 1000, set())
MISSIONS["C02_M19"] = ("missions/MissionData_C02_M19.json", 0, ["C01_M01"], [], 5, 2000, 2200, set())
MISSION_TEXTS["C02_M19"] = (("Brastovane", "ブラストヴァーン"),
                            ("An antimatter bomb drifts in the Meridian Deep, within reach of Reravidia itself. "
                             "Take it with the tractor beam, release it outside the ship and hold the area while "
                             "it arms.",
                             "メリディアン・ディープに反物質爆弾が漂っている。レラヴィディアは目前だ。"
                             "トラクタービームで回収し、船外で放出して、起爆準備が整うまで宙域を守れ。"),
                            ("Arm the antimatter bomb over Reravidia", "レラヴィディア上空で反物質爆弾を起爆させる"))
MISSION_TEXTS["C02_M17"] = (("Spaceport Defence", "宇宙港防衛"),
                            ("Raiders are closing on the colony spaceport in the Kessler Drift. Drive them off "
                             "before they bring its docking towers down.",
                             "襲撃者がケスラー漂流帯の植民地宇宙港に迫っている。ドッキングタワーが破壊される前に"
                             "撃退せよ。"),
                            ("Clear the raiders from the spaceport", "宇宙港から襲撃者を排除する"))
MISSION_TEXTS["C02_M18"] = (("Mercy Stations", "救護ステーション"),
                            ("Aid stations in Orrin Reach and Vesper Shoals can patch up the crew once the space "
                             "around them is quiet. Not every station is what it seems.",
                             "オリン・リーチとヴェスパー浅瀬の救護ステーションは、周囲が静かになれば乗員を"
                             "治療してくれる。ただし、すべてが見た目どおりとは限らない。"),
                            ("Land at the aid station in Vesper Shoals", "ヴェスパー浅瀬の救護ステーションに着陸する"))
EXTRA_TEXTS.update({
    "colony_spaceport_beacon_name": ("Colony Spaceport", "植民地宇宙港"),
    "aid_station_beacon_name": ("Aid Station", "救護ステーション"),
    "mission_objective_defend_spaceport": ("Keep the spaceport standing", "宇宙港を守り抜く"),
    "mission_objective_land_aid_station": ("Land at the aid station", "救護ステーションに着陸する"),
    "mission_objective_land_way_station": ("Set the fitter down at the way station",
                                           "技師を中継ステーションで降ろす"),
    "speech_dlc01_m01_station_damage_01": ("We're taking heavy damage here! Keep them off us!",
                                           "こちらは大きな被害を受けている！奴らを近づけるな！"),
    "speech_dlc01_m01_station_damage_02": ("The towers are failing! We can't hold much longer!",
                                           "タワーが持たない！もう長くは耐えられない！"),
    "mission_dynamic_aidstation_heal_speech": ("Medical bay restocked. The crew is fully healed.",
                                               "医療室の補給完了。乗員は全快しました。"),
    "ui_alert_antimatter_bomb_arming_countdown": ("ANTIMATTER BOMB ARMING", "反物質爆弾 起爆準備中"),
    "mission_objective_wait_for_bomb_armed": ("Hold the area while the bomb arms", "爆弾の起爆準備完了まで宙域を守る"),
    "oumuamua_name": ("Interstellar Object", "恒星間天体"),
})

# The Reravid queen (tools/sector/capital_ships.py): she wakes in the Meridian Deep with her brood.
MISSIONS["C02_M21"] = ("missions/MissionData_C02_M21.json", 0, ["C01_M01"], [], 4, 1700, 1900, set())
MISSION_TEXTS["C02_M21"] = (("The Queen Wakes", "女王の目覚め"),
                            ("Something vast stirs on the face of Reravidia. Go to the Meridian Deep, see what "
                             "wakes there and drive off the brood it sends against you.",
                             "レラヴィディアの地表で巨大な何かがうごめいている。メリディアン・ディープへ向かい、"
                             "目覚めたものを確かめ、差し向けられる群れを撃退せよ。"),
                            ("Drive off the queen's brood", "女王の群れを撃退する"))

# The battlestation's sister (tools/sector/set_pieces.py): raiders at her in the Kessler Drift.
MISSIONS["C02_M22"] = ("missions/MissionData_C02_M22.json", 0, ["C01_M01"], [], 3, 1300, 1400, set())
MISSION_TEXTS["C02_M22"] = (("Sister Station", "姉妹ステーション"),
                            ("Raiders have fallen on the battlestation's sister in the Kessler Drift, and her "
                             "megaweapon must not fall into their hands. Drive them off, mend the spare coupling in your bay and fit it "
                             "to her docking clamp, then land at the station.",
                             "ケスラー漂流帯でバトルステーションの姉妹艦が襲撃を受けている。メガウェポンを奴らの手に"
                             "渡してはならない。襲撃者を撃退し、貨物室の予備カップリングを修理してドッキングクランプに"
                             "取り付け、ステーションに着陸せよ。"),
                            ("Land at the sister station", "姉妹ステーションに着陸する"))
EXTRA_TEXTS.update({
    "orion_sister_beacon_name": ("Sister Station", "姉妹ステーション"),
    "mission_objective_land_orion_sister": ("Land at the sister station", "姉妹ステーションに着陸する"),
    "mission_objective_repair_sister_clamp": ("Fit a mended coupling to the {0}", "{0}に修理したカップリングを取り付ける"),
    "orion_sister_clamp_name": ("Docking Clamp", "ドッキングクランプ"),
    "orion_sister_coupling_name": ("Clamp Coupling", "クランプカップリング"),
})

# The first campaign's tutorial (tools/sector/sector_content.py) has a campaign record of its own
# that the campaign does not list, so the briefing never offers it: played on its own it is
# debriefed and recorded under its own name. The lessons are its only reward.
UNLISTED_MISSIONS = {"C01_Tutorial": ("missions/MissionData_C01_Tutorial.json", 0, [], [], 0, 0, 0, set())}
MISSION_TEXTS["C01_Tutorial"] = (("Basic Training", "基礎訓練"),
                                 ("The commander walks a new crew through the ship, a first jump and a first fight.",
                                  "司令官が新しい乗員に艦の扱い、初めての跳躍、初めての戦闘を教える。"),
                                 ("Finish the commander's lessons and land at Haven",
                                  "司令官の訓練を終えてヘイヴンに着陸する"))

# The top bar's continue button, on lines that wait for the player.
EXTRA_TEXTS.update({
    "top_bar_continue": ("Continue", "次へ"),
})
# The signed-out prompt (the console pieces); {0} is the profile's name.
EXTRA_TEXTS.update({
    "consolesystem_xbox_signed_out": ("{0} signed out. Sign in again to go on, or return to the main menu.",
                                      "{0} がサインアウトしました。続けるには再度サインインするか、メインメニューに戻ってください。"),
})

# The first campaign's tutorial, its flight lessons (tools/sector/sector_content.py): prompts,
# the commander's lines and the tutorial's own objectives.
EXTRA_TEXTS.update({
    "tutorial_prompt_select_captain": ("Tap the captain, or the captain's crew card, to select them.",
                                       "艦長か、艦長の乗員カードをタップして選択しよう。"),
    "tutorial_prompt_select_captain_controller": ("Pick the captain from the crew list to select them.",
                                                  "乗員リストから艦長を選んで選択しよう。"),
    "tutorial_objective_select_captain": ("Select the captain", "艦長を選択する"),
    "tutorial_prompt_captain_to_pilot": ("Tap the pilot's station to send the captain there.",
                                         "操縦席をタップして艦長を向かわせよう。"),
    "tutorial_prompt_captain_on_way": ("The captain is taking the pilot's seat.", "艦長が操縦席に着こうとしている。"),
    "tutorial_prompt_launch": ("With the captain selected, press Launch to take off.",
                               "艦長を選択したまま「発進」を押して離陸しよう。"),
    "tutorial_objective_launch_ship": ("Launch the ship", "艦を発進させる"),
    "tutorial_prompt_tag_mode": ("Press the tag button to pick where to fly.", "タグボタンを押して行き先を選ぼう。"),
    "tutorial_prompt_tag_gate": ("Tap the jump gate to Kessler Drift to fly to it.",
                                 "ケスラー・ドリフト行きのジャンプゲートをタップして向かおう。"),
    "tutorial_objective_tag_waypoint": ("Tag the jump gate", "ジャンプゲートにタグを付ける"),
    "tutorial_prompt_select_captain_jump": ("Select the captain to work the hyperdrive.",
                                            "ハイパードライブを操作するため艦長を選択しよう。"),
    "tutorial_prompt_charge": ("Press Charge to spin up the hyperdrive.", "「充填」を押してハイパードライブを起動しよう。"),
    "tutorial_prompt_jump": ("The drive is charged. Press Jump!", "充填完了。「ジャンプ」を押せ!"),
    "tutorial_prompt_select_engineer": ("Now select the engineer.", "次は機関士を選択しよう。"),
    "tutorial_prompt_reactor": ("On the engineer's panel, give the shields full power: three units.",
                                "機関士のパネルで、シールドに最大出力の3ユニットを割り当てよう。"),
    "tutorial_c01_fire": ("Fire aboard! Flames spread and hurt the crew. Put it out before it takes hold.",
                          "艦内で火災発生!炎は広がって乗員を傷つける。燃え広がる前に消火しろ。"),
    "tutorial_prompt_fetch_extinguisher": ("Send the engineer to fetch a fire extinguisher.",
                                           "機関士に消火器を取りに行かせよう。"),
    "tutorial_prompt_fetching": ("On the way. Keep the engineer selected.", "移動中。機関士を選択したままにしよう。"),
    "tutorial_prompt_put_out": ("Tap the fire to put it out.", "火災をタップして消火しよう。"),
    "tutorial_prompt_putting_out": ("Keep at it until the flames are gone.", "炎が消えるまで続けよう。"),
    "tutorial_prompt_stow": ("Put the extinguisher back on its rack, or drop it.",
                             "消火器をラックに戻すか、その場に置こう。"),
    "tutorial_prompt_stowing": ("Stowing the extinguisher.", "消火器を片付けている。"),
    "tutorial_c01_raiders": ("Raiders inbound! Your gunners will fire on anything you tag. Drive them off.",
                             "襲撃機接近!砲手はタグを付けた敵を撃つ。追い払え。"),
    "tutorial_objective_destroy_enemies": ("Destroy the enemies", "敵を撃破する"),
    "tutorial_objective_tag_enemies": ("Tag the enemies", "敵にタグを付ける"),
    "tutorial_objective_deselect_captain": ("Deselect the captain", "艦長の選択を解除する"),
    "tutorial_c01_home": ("Well flown. Take her home to Haven and land: that's the patrol done.",
                          "見事な飛行だった。ヘイブンに戻って着陸しろ。それで哨戒は完了だ。"),
})

# The passenger and cargo missions (tools/sector/passenger_missions.py): a container handed over
# at the cargo spaceport in Orrin Reach; evacuees brought home from Orrin Reach's way station.
MISSIONS["C02_M24"] = ("missions/MissionData_C02_M24.json", 0, ["C01_M01"], [], 1, 700, 750, set())
MISSION_TEXTS["C02_M24"] = (("Cargo Drop", "貨物輸送"),
                            ("A sealed container drifts off Haven. Take it aboard with the tractor beam and land "
                             "at the cargo spaceport in Orrin Reach: its beams will take it off your hands.",
                             "ヘイヴン沖に密閉コンテナが漂っている。トラクタービームで回収し、オリン・リーチの"
                             "貨物宇宙港に着陸せよ。宇宙港のビームが受け取ってくれる。"),
                            ("Hand the container over", "コンテナを引き渡す"))
MISSIONS["C02_M25"] = ("missions/MissionData_C02_M25.json", 0, ["C01_M01"], [], 2, 800, 850, set())
MISSION_TEXTS["C02_M25"] = (("Evacuation", "避難輸送"),
                            ("The way station at Orrin Reach is being abandoned. Land there, take the evacuees "
                             "aboard and bring at least two of them home alive.",
                             "オリン・リーチの中継ステーションが放棄される。着陸して避難民を乗せ、"
                             "少なくとも二名を生きて連れ帰れ。"),
                            ("Bring the evacuees home", "避難民を連れ帰る"))
EXTRA_TEXTS.update({
    "cargo_container_name": ("Cargo Container", "貨物コンテナ"),
    "mission_objective_land_cargo_spaceport": ("Land at the cargo spaceport", "貨物宇宙港に着陸する"),
    "mission_objective_land_evacuees": ("Land at the way station for the evacuees",
                                        "避難民を乗せに中継ステーションへ着陸する"),
    "survivor_pod_name": ("Escape Pod", "脱出ポッド"),
    "mission_objective_defend_cargo_guard": ("Keep the spaceport's guard flying", "宇宙港の護衛艦を守る"),
    "mission_objective_return_crew": ("Bring {0} home alive", "{0}を生きて連れ帰る"),
    "mission_objective_collect_escape_pod": ("Collect {0}'s escape pod", "{0}の脱出ポッドを回収する"),
    "escape_pod_survivor_found": ("That pod held {1} {2}, a {0}. Get them home and they'll sign on with us.",
                                  "ポッドにいたのは{0}の{1}・{2}だ。無事に連れ帰れば、我々の仲間になってくれる。"),
})

# The rescue, C02_M27: generated for a missing crew member; {0} is the target area, {1} the crew
# member's role, {2} and {3} the first and second name.
MISSIONS["C02_M27"] = (None, 0, ["C01_M01"], [], 2, 900, 1000, set())
EXTRA_FIELDS["C02_M27"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M27.json"}
MISSION_TEXTS["C02_M27"] = (("Rescue {2} {3}", "{2}・{3}を救出せよ"),
                            ("An escape pod's beacon near {0} carries the call sign of {2} {3}, our lost {1}. "
                             "Fly there, take the pod aboard with the tractor beam and bring {3} home alive.",
                             "{0}付近の脱出ポッドのビーコンから、行方不明の{1}、{2}・{3}の識別信号が届いた。"
                             "現地へ飛び、トラクタービームでポッドを回収して{3}を生きて連れ帰れ。"),
                            ("Bring the missing crew member home", "行方不明の乗組員を連れ帰る"))

# The near outpost, C02_M26: the first outpost's level in a station one jump out, at Orrin Reach.
MISSIONS["C02_M26"] = (None, 0, ["C01_M01"], [], 2, 900, 1100, set())
EXTRA_FIELDS["C02_M26"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M26.json",
                           "m_isAwayTeamMission": True}
MISSION_TEXTS["C02_M26"] = (("Near Outpost", "近隣の前哨基地"),
                            ("An outpost at Orrin Reach, one jump from Haven, has gone quiet. Land, send a team in, "
                             "and be clear before its self-destruct blows.",
                             "ヘイブンから1ジャンプのオリン・リーチにある前哨基地が沈黙した。"
                             "着陸し、上陸班を送り込み、自爆する前に離脱せよ。"),
                            ("Send a team into the near outpost", "近隣の前哨基地に上陸班を送る"))
EXTRA_TEXTS.update({
    "awayteam_outpost04_title": ("Near Outpost", "近隣の前哨基地"),
    "awayteam_outpost04_briefing": ("The outpost at Orrin Reach is one jump out. Land at its dock, send three crew "
                                    "in, open its vault and bring them back to the dock.",
                                    "オリン・リーチの前哨基地は1ジャンプ先にある。ドックに着陸し、乗員3名を送り込み、"
                                    "金庫室を開けてドックへ連れ戻せ。"),
    "awayteam_outpost04_debriefing": ("Visited the near outpost", "近隣の前哨基地を訪れた"),
})
# The garrison's guard post: its two switches and what each reads on and off.
EXTRA_TEXTS.update({
    "awayteam_garrison_switch_plan": ("Garrison plan", "駐屯基地の見取り図"),
    "awayteam_garrison_switch_plan_on": ("Shown", "表示中"),
    "awayteam_garrison_switch_plan_off": ("Hidden", "非表示"),
    "awayteam_garrison_switch_turret": ("Corridor turret", "通路のタレット"),
    "awayteam_garrison_switch_turret_on": ("Shut down", "停止済み"),
    "awayteam_garrison_switch_turret_off": ("Armed", "稼働中"),
})

# The near prison, C02_M28: the prison's cell block in a station one jump out, at Orrin Reach.
MISSIONS["C02_M28"] = (None, 0, ["C01_M01"], [], 2, 900, 1100, set())
EXTRA_FIELDS["C02_M28"] = {"m_missionDataTemplate": "missions/MissionDataTemplate_C02_M28.json",
                           "m_isAwayTeamMission": True}
MISSION_TEXTS["C02_M28"] = (("Near Cell Block", "近隣の独房区画"),
                            ("Two people are held in a cell block at Orrin Reach, one jump from Haven. Land, send a "
                             "team in, open the cells and bring them home.",
                             "ヘイブンから1ジャンプのオリン・リーチの独房区画に2人が囚われている。"
                             "着陸し、上陸班を送り込み、独房を開けて2人を連れ帰れ。"),
                            ("Free the prisoners at Orrin Reach", "オリン・リーチの囚人を解放する"))
EXTRA_TEXTS.update({
    "awayteam_outpost05_title": ("Near Cell Block", "近隣の独房区画"),
    "awayteam_outpost05_briefing": ("The cell block at Orrin Reach is one jump out. Land at its dock, send three crew "
                                    "in, throw the corridor's lever and see both prisoners out.",
                                    "オリン・リーチの独房区画は1ジャンプ先にある。ドックに着陸し、乗員3名を送り込み、"
                                    "通路のレバーを引いて囚人2人を脱出させよ。"),
    "awayteam_outpost05_debriefing": ("Freed the prisoners at Orrin Reach", "オリン・リーチの囚人を解放した"),
    # The cell block's bring-home, on the side: its line in the debriefing.
    "awayteam_outpost03_objective_bring_home": ("Brought a freed prisoner home", "解放した囚人を連れ帰った"),
})

# The ship upgrade screen's pad prompts while an item can be customised and while customising.
EXTRA_TEXTS.update({
    "shipupgrade_pad_customise": ("Side button: customise", "サイドボタン：カスタマイズ"),
    "shipupgrade_pad_customising": ("Customising. Back: done", "カスタマイズ中　戻る：完了"),
})

def texts():
    pairs = []
    for ref, (title, briefing, objective) in MISSION_TEXTS.items():
        stem = "mission_%s" % ref.lower()
        pairs += [(stem + "_title", title), (stem + "_briefing", briefing), (stem + "_objective", objective)]
    pairs += list(EXTRA_TEXTS.items())
    for identifier, t in CHAMPION_TEXTS.items():
        stem = speech_stem(identifier)
        for part in ("name", "description", "greeting", "subsequent", "defeat", "runaway"):
            pairs.append(("%s_%s" % (stem, part), t[part]))
        for k, taunt in enumerate(t["taunts"], 1):
            pairs.append(("%s_taunt_0%d" % (stem, k), taunt))
    languages = []
    for index, (token, font, line_break) in enumerate(LANGUAGES):
        languages.append({"m_languageToken": token, "m_defaultFontIndex": font, "m_lineBreakStyle": line_break,
                          "m_texts": [{"m_key": k, "m_text": v[index], "m_version": 1} for k, v in pairs]})
    return {"type": "ProcessedLanguageData", "name": "Language_CampaignText", "fields": {
        "m_identifierName": "CampaignText", "m_fontGroup": "fonts/MainFontGroup.json",
        "m_substitutions": "fonts/GlyphSubstitutions.json", "m_allLanguages": languages}}


def game_mode(content, name):
    """The mode's committed file with this table's fields set (new ones go last)."""
    with open(os.path.join(content, "gamemodes", name + ".json"), encoding="utf-8") as f:
        mode = json.load(f)
    tiers, factors = MODES[name]
    mode["fields"]["m_researchRewardMultiplier"] = factors
    mode["fields"]["m_difficultySettings"] = "campaigns/Difficulty_%s.json" % tiers
    if name in RANDOM_EVENT_LISTS:
        mode["fields"]["m_randomEventList"] = RANDOM_EVENT_LISTS[name]
    return mode


def outputs(content):
    files = {}
    for ref in list(MISSIONS) + list(UNLISTED_MISSIONS):
        files[mission_path(ref)] = dump(mission_asset(ref))
    for identifier in CHAMPIONS:
        files[champion_path(identifier)] = dump(champion_asset(identifier))
    files["campaigns/Campaign_Main.json"] = dump({"type": "CampaignData", "fields": {
        "m_allMissions": [mission_path(ref) for ref in MISSIONS],
        "m_allChampions": [champion_path(c) for c in CHAMPIONS]}})
    for name in TIERS:
        files["campaigns/Difficulty_%s.json" % name] = dump(difficulty_asset(name))
    files["languages/CampaignText.json"] = dump(texts())
    for name in MODES:
        files["gamemodes/%s.json" % name] = dump(game_mode(content, name))
    return files


def content_folder(argv):
    args = [a for a in argv if a != "--check"]
    return args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


if __name__ == "__main__":
    assert COMPLETION_MISSION in MISSIONS
    sys.exit(generated_files.run(outputs(content_folder(sys.argv[1:])), "tools/campaign/campaign_content.py",
                                 "change the tables and run it again"))
