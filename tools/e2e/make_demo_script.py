#!/usr/bin/env python3
"""Writes the demo playthrough: two driver scripts that play the shipped cases from launch to the
end panel through the real scene and real taps, and the checkpoints the end-to-end test expects.

    tests/e2e/demo_part1.txt   launch, the first case with a retried wrong answer and an answer
                               through the rewarded video, a look at the stage select, then a
                               stop in the middle of case 2 (the process ends there)
    tests/e2e/demo_part2.txt   a second launch on the same save folder: the resumed cursor, the
                               stage select again, a language switch through the settings panel
                               (the scene reloads), then every question left up to the end panel
    tests/e2e/demo_expect.json what every `state` and `dump` line of each part must show
    tests/e2e/demo_<cn|en|ja|ru>.txt and demo_<..>_again.txt
                               every case played in one language alone, reading the texts of the
                               question, hint, log, intro and result panels, and the next launch,
                               which keeps the language; demo_languages.json their checkpoints

Every question is answered at its answer point, read from the level files through the level
index. The expected cursor, maxima, solved counter and stage locks come from a small model of the
progress rules below (the cursor setters and the rebuild of the marks at start), so the test
compares the game against an independent account of where the player should be.

    tools/e2e/make_demo_script.py              write the files under tests/e2e/
    tools/e2e/make_demo_script.py --check      fail when they are out of date
    tools/e2e/make_demo_script.py --shots DIR  write both scripts into DIR with a screenshot of
                                               every screen (DIR/NN-name.png), for looking at
"""

import argparse
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
OUT = ROOT / "tests" / "e2e"

SECTIONS_PER_STAGE = 4
PICTURE_HALF = (300, 400)  # the clue picture's half size in picture units at zoom 1
TOLERANCE = 50             # closer than this to the answer point is right
JUDGE_WAIT = 1.1           # the verdict opens one second after the answer button
SETTLE = 0.5               # panel fades are over after this


# ---- content ----------------------------------------------------------------------------------

# The language tables and the index key of the level file each one reads (Japanese falls back to
# the English file when its entry names none), as the game chooses them.
TABLES = ("Chinese", "English", "Japanese.txt", "Russian.txt")


def level_path(entry, table):
    if table == "English":
        return entry.get("EnStagePath") or entry["CnStagePath"]
    if table == "Japanese.txt":
        return entry.get("JaStagePath") or entry.get("EnStagePath") or entry["CnStagePath"]
    if table == "Russian.txt":
        return entry.get("RuStagePath") or entry["CnStagePath"]
    return entry["CnStagePath"]


def load_level(path):
    level = json.loads((DATA / "Resources" / (path + ".json")).read_text("utf-8"))
    return {stage["stageId"]: stage for stage in level["stage"]}


def load_cases():
    """The level files in index order: a list of cases, each a list of stages, each a list of its
    sections in id order, each a dict with the answer point ("x", "y", from the Chinese file, which
    every language shares) and, per language table, the texts a player reads: "stage" (the stage's
    name), "name", "question", "hint" and "answer"."""
    index = json.loads((DATA / "Resources" / "Json" / "StageNum" / "StageConfig.json").read_text("utf-8"))
    cases = []
    for entry in index["stage"][:index["stageNum"]]:
        chinese = load_level(entry["CnStagePath"])
        levels = {table: load_level(level_path(entry, table)) for table in TABLES}
        case = []
        for stage_id in sorted(chinese)[:entry["sectionNum"]]:
            sections = sorted(chinese[stage_id]["section"], key=lambda q: q["sectionId"])
            if [q["sectionId"] for q in sections] != list(range(1, SECTIONS_PER_STAGE + 1)):
                sys.exit(f"{entry['CnStagePath']}: stage {stage_id} needs sections 1 to 4")
            stage = []
            for q in sections:
                texts = {}
                for table, level in levels.items():
                    own = next(o for o in level[stage_id]["section"] if o["sectionId"] == q["sectionId"])
                    texts[table] = {"stage": level[stage_id]["stageName"], "name": own["sectionName"],
                                    "question": own["question"], "hint": own["hint"], "answer": own["answer"]}
                stage.append({"x": q["answer_x"], "y": q["answer_y"], "text": texts})
            case.append(stage)
        cases.append(case)
    return cases


def wrong_spot(x, y):
    """A picture point well inside the picture and far from the answer point (x, y)."""
    spot = (-200 if x > 0 else 200, -250 if y > 0 else 250)
    assert math.dist(spot, (x, y)) > 3 * TOLERANCE
    return spot


# ---- the progress rules -----------------------------------------------------------------------

class Progress:
    """Where the player is: the cursor (case, stage, section), the maxima, the solved and open
    marks and the stage select's solved counter, as the game's rules move them."""

    def __init__(self, cases, saved=None, over=False, ways=None):
        self.cases = cases
        self.ways = dict(ways or {})  # (case, stage, section) -> "f", "r" or "v": how it was first solved
        self.cursor = list(saved["cursor"]) if saved else [1, 1, 1]
        self.max = list(saved["max"]) if saved else [1, 1, 1]
        self.over = over
        self.solved = set()   # (case, stage, section) marked solved
        self.open = set()     # (case, stage) open in the stage select
        self.playable = set() # (case, stage, section) open in the stage's question list
        self.open_level()
        self.right = len(self.solved)

    def open_level(self):
        """The marks rebuilt from the maxima at every load of the scene."""
        mj, ms, mq = self.max
        for j, case in enumerate(self.cases, 1):
            if j > mj:
                break
            for s in range(1, len(case) + 1):
                if j < mj or s < ms:
                    self.open.add((j, s))
                    self.playable.update((j, s, q) for q in range(1, SECTIONS_PER_STAGE + 1))
                    self.solved.update((j, s, q) for q in range(1, SECTIONS_PER_STAGE + 1))
                elif s == ms:
                    self.open.add((j, s))
                    for q in range(1, min(mq, SECTIONS_PER_STAGE) + 1):
                        self.playable.add((j, s, q))
                        if q < mq or self.over:
                            self.solved.add((j, s, q))

    def set_case(self, v):
        self.cursor[0] = max(v, 1)
        if self.cursor[0] > self.max[0]:
            self.max[0], self.max[1] = self.cursor[0], 1

    def set_stage(self, v):
        stages = len(self.cases[self.cursor[0] - 1])
        v = max(v, 1)
        if v > stages:
            if self.cursor[0] == 1:
                self.max[2] += 1
            self.set_case(self.cursor[0] + 1)
            v = 1
        self.cursor[1] = v
        if v > self.max[1] and self.cursor[0] == self.max[0]:
            self.max[1], self.max[2] = v, 1

    def set_section(self, v):
        """Returns whether the move went on to a new stage (the stage intro opens)."""
        v = max(v, 1)
        new_stage = v > SECTIONS_PER_STAGE
        if new_stage:
            self.set_stage(self.cursor[1] + 1)
            self.open.add(tuple(self.cursor[:2]))
            self.playable.add((*self.cursor[:2], 1))
            v = 1
        self.cursor[2] = v
        if v > self.max[2] and self.cursor[1] == self.max[1]:
            self.max[2] = v
        return new_stage

    def is_last(self):
        j, s, q = self.cursor
        return j == len(self.cases) and s == len(self.cases[-1]) and q == SECTIONS_PER_STAGE

    def next(self, way="f"):
        """The result panel's next button: counts the section (and the way it was solved: "f" at
        the first try, "r" after a miss, "v" with the answer shown), then moves on or ends the
        game. Returns "end", "stage" (a new stage begins) or "section"."""
        key = tuple(self.cursor)
        if key not in self.solved:
            self.solved.add(key)
            self.ways[key] = way
            self.right += 1
        if self.is_last():
            self.over = True
            return "end"
        moved = "stage" if self.set_section(self.cursor[2] + 1) else "section"
        self.playable.add(tuple(self.cursor))
        return moved

    def saved(self):
        return {"cursor": list(self.cursor), "max": list(self.max)}

    def figures(self, case, stage=None):
        """Questions solved, questions there are, at the first try, with the answer shown."""
        stages = [stage] if stage else range(1, len(self.cases[case - 1]) + 1)
        keys = [(case, s, q) for s in stages for q in range(1, SECTIONS_PER_STAGE + 1)]
        ways = [self.ways.get(k) for k in keys]
        return (sum(k in self.solved for k in keys), len(keys), ways.count("f"), ways.count("v"))

    def total(self):
        return sum(len(case) for case in self.cases) * SECTIONS_PER_STAGE


# ---- the script ---------------------------------------------------------------------------------

GAME_IMAGE = "GamePanel:UI/GameImageMask/GameImage"
CONTENT = "ChoiceLevelPanel:Stage Scroll View/Viewport/Content"
QUESTIONS = "ShowSectionQuestionPanel:Question Scroll View/Viewport/Content"
# Screen pixels (640x1136) of a case entry of the stage select with all four stage entries, of
# each stage entry a case lacks, and between two case entries.
CASE_HEIGHT, STAGE_PITCH, CASE_SPACING = 660, 88, 24


def case_top(cases, j):
    """How far below the first case entry's top case j's entry begins."""
    return sum(CASE_HEIGHT - STAGE_PITCH * (SECTIONS_PER_STAGE - len(c)) + CASE_SPACING for c in cases[:j - 1])


class Demo:
    """One driver script and the checkpoints its `state` and `dump` lines must meet."""

    def __init__(self, progress, shots=None, first_shot=1, table="English", code="En", read_all=False, player=False):
        self.p = progress
        self.player = player    # played as a player's window is: no ad network, the answer after a question
        self.table = table     # the language table the game reads now, and so its level files
        self.code = code       # the game's own language code ("Cn" titles the stage intro "日记.")
        self.read_all = read_all  # check every text of the question, hint, log and intro panels
        self.shots = shots
        self.shot_no = first_shot
        self.lines = []
        self.checks = []

    def say(self, text):
        self.lines += ["", "# " + text]

    def do(self, *commands):
        self.lines += commands

    def tap(self, target, settle=SETTLE):
        self.do(f"tap-object {target}", f"wait {settle}")

    def shot(self, name):
        if self.shots is not None:
            self.do(f"screenshot {self.shots / f'{self.shot_no:02d}-{name}.png'}")
        self.shot_no += 1

    def state(self, name, shown, **extra):
        """A `state` line: the cursor, maxima, counter and shown panels the model expects now."""
        check = {"line": "state", "name": name, "cursor": list(self.p.cursor), "max": list(self.p.max),
                 "solved": {"right": self.p.right, "all": self.p.total()}, "shown": sorted(shown)}
        check.update(extra)
        self.do("state")
        self.checks.append(check)

    def dump(self, target, name, **expect):
        self.do(f"dump {target}")
        self.checks.append({"line": "dump", "name": name, "target": target, **expect})

    def text(self, target, name, text):
        self.do(f"text {target}")
        self.checks.append({"line": "text", "name": name, "text": text})

    def texts(self, section=None):
        """The texts of the current section (or `section`) in the current language."""
        j, s, q = section or self.p.cursor
        return self.p.cases[j - 1][s - 1][q - 1]["text"][self.table]

    def label(self, key, *places):
        """A label of the current language table with its places filled."""
        text = table_text(self.table, key)
        for n, place in enumerate(places):
            text = text.replace("{%d}" % n, str(place))
        return text

    def read_intro(self):
        j, s, _ = self.p.cursor
        self.text("StageStrart:ShowText/Title", "intro title", self.label("intro_title", s, ("0" if j < 10 else "") + str(s)))
        self.text("StageStrart:ShowText/Content", "intro stage name", self.texts()["stage"])

    def read_question(self):
        t = self.texts()
        self.text("QuestionPanel:bg/ShowTextBG/TitleText", "question title", self.label("question_title", self.p.cursor[2], t["name"]))
        self.text("QuestionPanel:bg/ShowTextBG/ShowText/Viewport/Content/QuestionText", "question text", t["question"])

    def read_hint_and_log(self):
        """The hint of the current question, and the log: every question of the stage so far, the
        answered ones with their answers."""
        j, s, q = self.p.cursor
        self.tap("GamePanel:UI/HintBtn")
        self.text("HintPanel:bg/HintBg/ShowTextBG/HintText", "hint text", self.texts()["hint"])
        self.tap("HintPanel:bg/HintBg/ShowTextBG/CloseBtn")
        self.tap("GamePanel:UI/LogBtn")
        lines = []
        for i in range(1, q + 1):
            t = self.texts((j, s, i))
            line = self.label("question_title", i, t["name"]) + "\n" + t["question"]
            lines.append(line + "\n" + self.label("log_answer", t["answer"]) + "\n" if i < q else line)
        self.dump("LogPanel:bg/ShowTextBG/Scroll View/Viewport/Content", "log texts", texts=lines)
        self.tap("LogPanel:bg/ShowTextBG/CloseBtn")

    # -- screens --

    def launch(self, name, **expect):
        self.say("the splash hands over to the start screen after a second")
        self.do("wait 2")
        self.shot("start")
        self.state(f"{name}: start screen", ["StartGamePanel"], **expect)

    def start(self, tutorial):
        """The start button: the game at the saved cursor, its question and, at a stage's first
        question, the stage intro over them."""
        self.say(f"start at case {self.p.cursor[0]}, stage {self.p.cursor[1]}, section {self.p.cursor[2]}")
        self.tap("StartGamePanel:bg/StartBtn")
        intro = self.p.cursor[2] == 1
        shown = ["GamePanel", "QuestionPanel"] + (["StageStrart"] if intro else [])
        self.state("started", shown)
        self.dump("GamePanel:Tutorial", "tutorial", active=tutorial)
        self.open_question(intro, tutorial)

    def start_after_end(self):
        """The start button once every case is solved: the stage select, with each case's chapters
        and each chapter's questions titled in the player's language."""
        self.say("start after the end: the stage select, not a solved question")
        self.tap("StartGamePanel:bg/StartBtn")
        self.state("started after the end", ["ChoiceLevelPanel"])
        self.shot("after-the-end-start")
        self.dump(CONTENT, "chapter titles", below={
            f"Stage{c}/Section{s}/TitleText": {"text": self.label("chapter_number", s)}
            for c, case in enumerate(self.p.cases, 1) for s in range(1, len(case) + 1)})
        self.tap(f"{CONTENT}/Stage1/Section1")
        self.dump(QUESTIONS, "question titles", below={
            f"Question{q}/TitleText": {"text": self.label("question_number", q)} for q in range(1, SECTIONS_PER_STAGE + 1)})

    def open_question(self, intro, tutorial=False):
        """Gets from the question (and the stage intro over it) to the picture."""
        if intro:
            self.shot(f"intro-{self.p.cursor[0]}-{self.p.cursor[1]}")
            if self.read_all:
                self.read_intro()
            self.tap("StageStrart")
        self.shot("question-{}-{}-{}".format(*self.p.cursor))
        if self.read_all:
            self.read_question()
        self.tap("QuestionPanel:bg/ShowTextBG/CloseBtn")
        if tutorial:
            self.shot("tutorial")
            self.tap("GamePanel:Tutorial")
            self.dump("GamePanel:Tutorial", "tutorial closed", active=False)

    def answer_at(self, spot, shot=None):
        self.do(f"tap-picture {spot[0]} {spot[1]}")
        if shot:
            self.shot(shot)
        self.do(f"tap-object {GAME_IMAGE}/AnswerBtn", f"wait {JUDGE_WAIT}")

    def question(self, how="right"):
        """One question from the picture to the next question: answered right at once, right after a
        wrong answer and a retry ("retry"), or through the rewarded video ("video")."""
        j, s, q = self.p.cursor
        section = self.p.cases[j - 1][s - 1][q - 1]
        x, y, name, answer = section["x"], section["y"], self.texts()["name"], self.texts()["answer"]
        self.say(f"case {j}, stage {s}, section {q}: {name} at ({x}, {y})" +
                 {"right": "", "retry": ", first a wrong spot and a retry", "video": ", through the video",
                  "confirm": ", the answer shown after its question"}[how])
        if how in ("retry", "video", "confirm"):
            self.answer_at(wrong_spot(x, y), "wrong-spot")
            self.shot("not-found")
            self.state("wrong spot", ["GamePanel", "NotPanel"])
            self.tap("NotPanel:CloseBtn")
            self.shot("wrong")
            self.state("wrong panel", ["GamePanel", "WrongPanel"])
            if how == "retry":
                self.tap("WrongPanel:AgainBtn")
                self.state("retry", ["GamePanel", "QuestionPanel"])
                self.open_question(False)
        if how == "video":
            self.tap("WrongPanel:VideoBtn")
            self.shot("video")
            self.do("reward", f"wait {SETTLE}")
            self.state("after the video", ["GamePanel", "SolvePanel"], javaCall="VRewardVideo")
        elif how == "confirm":
            self.dump("WrongPanel:AdBG", "no ad frame", active=False)
            self.text("WrongPanel:VideoBtn/Text", "answer button", self.label("wrong_answer").replace(" ", "\u00a0"))
            self.tap("WrongPanel:VideoBtn")
            self.shot("answer-question")
            overlay = {part: {"active": False} for part in ("Banner", "Rect", "Interstitial", "RewardVideo")}
            self.dump("/StandinActivity", "no ad drawn", below={**overlay, "AnswerQuestion": {"active": True}})
            self.text("/StandinActivity/AnswerQuestion/Card/Text", "answer question", self.label("answer_question"))
            self.tap("/StandinActivity/AnswerQuestion/Card/YesBtn")
            self.state("after the confirmation", ["GamePanel", "SolvePanel"], javaCall="VRewardVideo")
        else:
            if self.read_all:
                self.read_hint_and_log()
            self.answer_at((x, y), f"marked-{j}-{s}-{q}")
            if j == 1 and s == 1 and q == 1:
                self.shot("right")
            self.state("right", ["GamePanel", "RigthtPanel"], redPoint=None)
            if self.player:
                self.dump("RigthtPanel:AdBG", "no ad frame on the verdict", active=False)
            self.tap("RigthtPanel:CloseBtn")
        self.shot(f"answer-{j}-{s}-{q}")
        self.text("SolvePanel:ShowText/Viewport/Content/Text", "answer text", answer)
        self.tap("SolvePanel:NextBtn")
        moved = self.p.next({"right": "f", "retry": "r", "video": "v", "confirm": "v"}[how])
        if moved == "end":
            self.state("case closed at the end", ["GamePanel", "WaitPanel", "ProgressCard"], over=1)
            self.progress_card(j)
            self.shot("end")
            self.text("WaitPanel:Card/Recap", "end recap", "\n".join(
                self.label("end_recap_line", self.label("case_number", c), *self.p.figures(c)) for c in range(1, len(self.p.cases) + 1)))
            self.state("end", ["GamePanel", "WaitPanel"], over=1)
            return moved
        intro = moved == "stage"
        shown = ["GamePanel", "QuestionPanel"] + (["StageStrart", "ProgressCard"] if intro else [])
        self.state("new stage" if intro else "next question", shown)
        if intro:
            self.progress_card(j, s if self.p.cursor[0] == j else None)
        self.open_question(intro)
        return moved

    def progress_card(self, case, stage=None):
        """The card that marks the chapter (or, without one, the case) just solved, with its figures,
        then its continue button."""
        solved, questions, first, shown = self.p.figures(case, stage)
        self.shot(f"card-{case}-{stage or 'case'}")
        self.text("ProgressCard:Card/Title", "card title", self.label("card_case_title" if stage is None else "card_stage_title"))
        if stage is not None:
            stage_name = self.p.cases[case - 1][stage - 1][0]["text"][self.table]["stage"]
            self.text("ProgressCard:Card/Name", "card chapter", self.label("chapter_number", stage) + "\n" + stage_name)
        self.text("ProgressCard:Card/Figures", "card figures", "\n".join([
            self.label("card_solved", solved, questions), self.label("card_first_try", first), self.label("card_shown", shown)]))
        self.tap("ProgressCard:Card/ContinueBtn")

    def side_panels(self):
        """The toolbar's hint and log panels over the picture, each closed again."""
        self.say("the hint and the investigation log, from the toolbar")
        for button, panel, close in (("HintBtn", "HintPanel", "bg/HintBg/ShowTextBG/CloseBtn"),
                                     ("LogBtn", "LogPanel", "bg/ShowTextBG/CloseBtn")):
            self.tap(f"GamePanel:UI/{button}")
            self.shot(panel.lower())
            self.state(panel, ["GamePanel", panel])
            self.tap(f"{panel}:{close}")
            self.state(f"{panel} closed", ["GamePanel"])

    def stage_list(self):
        """A case entry's list of all its stages, from the stage select, closed again."""
        self.say("the first case's stage list")
        self.tap(f"{CONTENT}/Stage1/ContinueBtn")
        self.shot("stage-list")
        self.state("stage list", ["ChoiceLevelPanel", "SectionPanel"])
        self.tap("SectionPanel:bg/Section Scroll View/CloseBtn")
        self.state("stage list closed", ["ChoiceLevelPanel"])

    def stage_select(self, with_stage_list=False):
        """The stage select through the game's back button: the counter and every stage entry's
        lock, a locked entry that stays shut, then back into the current stage through its entry
        and its question list (with their locks and solved marks)."""
        j, s, q = self.p.cursor
        self.say("the stage select: solved counter and locks")
        self.tap("GamePanel:UI/BackBtn")
        self.shot("stage-select")
        self.state("stage select", ["ChoiceLevelPanel"])
        self.dump("ChoiceLevelPanel:RigthtNum/RightNumText", "counter", text=f"{self.p.right}/{self.p.total()}")
        locks = {f"Stage{c}/Section{t}": (c, t) not in self.p.open
                 for c, case in enumerate(self.p.cases, 1) for t in range(1, len(case) + 1)}
        self.dump(CONTENT, "locks", locks=locks,
                  entries={f"Stage{c}": len(case) for c, case in enumerate(self.p.cases, 1)})
        if with_stage_list:
            self.stage_list()
        if j > 1:
            # Scrolls the case list up until the current case sits where the first one was.
            self.do(f"drag 320 800 320 {800 - case_top(self.p.cases, j)} 30", f"wait {SETTLE}")
            self.shot("stage-select-scrolled")
        # A locked entry does not open.
        locked = next((e for e, closed in locks.items() if closed and e.startswith(f"Stage{j}/")), None)
        if locked:
            self.tap(f"{CONTENT}/{locked}")
            self.state("locked entry", ["ChoiceLevelPanel"])
        self.say("back into the current stage through its entry and question list")
        self.tap(f"{CONTENT}/Stage{j}/Section{s}")
        self.shot("stage-questions")
        self.state("stage questions", ["ChoiceLevelPanel", "ShowSectionQuestionPanel"])
        self.dump(QUESTIONS, "question list",
                  locks={f"Question{t}": (j, s, t) not in self.p.playable for t in range(1, SECTIONS_PER_STAGE + 1)},
                  solved={f"Question{t}": (j, s, t) in self.p.solved for t in range(1, SECTIONS_PER_STAGE + 1)})
        self.tap(f"{QUESTIONS}/Question{q}")
        shown = ["GamePanel", "QuestionPanel"] + (["StageStrart"] if q == 1 else [])
        self.state("back in the stage", shown)
        self.open_question(q == 1)

    def switch_language(self, button, language, table):
        """The settings panel's language button: the scene reloads, the splash and the start screen
        come back, and the start button continues where the player was."""
        self.say(f"language switch to {language}: the scene reloads")
        self.tap("GamePanel:UI/ConfigBtn")
        self.shot("settings")
        self.state("settings", ["GamePanel", "ConfigPanel"])
        self.p = Progress(self.p.cases, self.p.saved(), self.p.over, self.p.ways)  # the reload rebuilds the marks
        self.tap(f"ConfigPanel:bg/IsConfigBG/{button}", settle=0.2)
        self.table, self.code = table, language
        self.shot("splash")
        self.state("splash after the reload", [], splash=True, language=language, table=table)
        self.do("wait 2")
        self.shot("reloaded")
        self.state("reloaded", ["StartGamePanel"], language=language, table=table,
                   prefs={"Language": table, "language": language})  # the choice is stored
        self.start(tutorial=False)

    def play_until(self, stop):
        """Plays right answers until `stop(progress)` holds or the game ends."""
        while not stop(self.p):
            if self.question() == "end":
                return

    def script(self, title):
        return "\n".join([f"# {title}", "# Written by tools/e2e/make_demo_script.py from the shipped level files; do not edit."]
                         + self.lines).strip() + "\n"


def build(shots=None):
    cases = load_cases()
    if len(cases) < 2 or len(cases[1]) < 2:
        sys.exit("the demo needs a second case of at least two stages")

    # Part 1: the first launch on an empty save folder.
    one = Demo(Progress(cases), shots)
    one.launch("first launch")
    one.start(tutorial=True)
    one.question("right")
    one.question("retry")
    one.question("video")
    one.play_until(lambda p: p.cursor[:2] != [1, 1])        # the rest of stage 1
    one.stage_select(with_stage_list=True)
    one.play_until(lambda p: p.cursor == [1, 2, 4])         # a long hint, three answers in the log
    one.side_panels()
    one.play_until(lambda p: p.cursor == [2, 2, 3])         # on into case 2: two of its stage 2
    one.say("the process ends here, in the middle of case 2")
    saved = one.p.saved()

    # Part 2: a second launch on the same folder resumes at the saved cursor.
    two = Demo(Progress(cases, saved, ways=one.p.ways), shots, one.shot_no)
    two.launch("second launch", prefs=dict(zip(("MIRTEK04JsonId", "MIRTEK04StageId", "MIRTEK04SectionId"),
                                                saved["cursor"])))
    two.start(tutorial=False)
    two.stage_select()
    two.switch_language("CnBtn", "Cn", "Chinese")
    two.dump("GamePanel:UI/Tip", "tip in Chinese", text=chinese_tip())
    two.play_until(lambda p: False)
    two.tap("WaitPanel:CloseBtn")
    two.shot("after-the-end")
    two.say("every question solved")
    two.dump("ChoiceLevelPanel:RigthtNum/RightNumText", "final counter", text=f"{two.p.total()}/{two.p.total()}")

    expect = {"part1": one.checks, "part2": two.checks, "questions": sum(len(c) for c in cases) * SECTIONS_PER_STAGE}
    files = {"demo_part1.txt": one.script("Demo playthrough, part 1: first launch up to the middle of case 2"),
             "demo_part2.txt": two.script("Demo playthrough, part 2: the second launch on the same save folder, to the end panel"),
             "demo_expect.json": json.dumps(expect, ensure_ascii=False, indent=1) + "\n"}
    files.update(language_runs(cases, shots, two.shot_no))
    return files


# One playthrough per language: the system language of the first launch, and the settings button
# that chooses the language again (which stores the choice) with the system language of the next
# launch, another one, which must not change it.
LANGUAGE_RUNS = [
    # table, file ending, first system language, code, settings button, next launch's system language
    ("Chinese", "cn", "ChineseSimplified", "Cn", "CnBtn", "English"),
    ("English", "en", "English", "En", "EnBtn", "ChineseSimplified"),
    ("Japanese.txt", "ja", "Japanese", "En", "JaBtn", "Russian"),
    ("Russian.txt", "ru", "Russian", "En", "RuBtn", "Japanese"),
]


def language_runs(cases, shots, first_shot):
    """Per language: demo_<ending>.txt plays every question from the splash to the end panel in that
    language alone, reading the question, hint, log, intro and result texts; demo_<ending>_again.txt
    is the next launch on the same save folder. Their checkpoints go to demo_languages.json."""
    files, expect = {}, {}
    for table, ending, system, code, button, next_system in LANGUAGE_RUNS:
        play = Demo(Progress(cases), shots, first_shot, table=table, code=code, read_all=True, player=True)
        play.launch("first launch", language=code, table=table)
        play.start(tutorial=True)
        play.switch_language(button, code, table)  # the same language, now chosen and stored
        play.question("confirm")
        play.play_until(lambda p: False)
        again = Demo(Progress(cases, play.p.saved(), over=True, ways=play.p.ways), shots, play.shot_no, table=table, code=code,
                     read_all=True, player=True)
        again.launch("next launch", language=code, table=table, prefs={"Language": table, "language": code})
        again.start_after_end()
        first_shot = again.shot_no
        files[f"demo_{ending}.txt"] = play.script(f"Every demo case in {table.removesuffix('.txt')} alone, from the splash to the end panel")
        files[f"demo_{ending}_again.txt"] = again.script(f"The next launch after the {table.removesuffix('.txt')} playthrough keeps the language")
        # Played as a player plays in the window: no ad network.
        expect[ending] = [{"script": f"demo_{ending}.txt", "system": system, "activity": "noads", "checks": play.checks},
                          {"script": f"demo_{ending}_again.txt", "system": next_system, "activity": "noads", "checks": again.checks}]
    files["demo_languages.json"] = json.dumps(expect, ensure_ascii=False, indent=1) + "\n"
    return files


def table_text(table, key):
    """The text of `key` in the shipped language table named `table` (as the game names it)."""
    name = table if table.endswith(".txt") else table + ".txt"
    for line in (DATA / "Resources" / name).read_text("utf-8").splitlines():
        if line.startswith(key + "="):
            return line.split("=", 1)[1]
    sys.exit(f"{name} has no {key}")


def chinese_tip():
    return table_text("Chinese", "game_tip")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when the written files are out of date")
    parser.add_argument("--shots", type=pathlib.Path, help="write scripts with screenshots into this folder")
    args = parser.parse_args()
    if args.shots:
        shots = args.shots.resolve()
        shots.mkdir(parents=True, exist_ok=True)
        for n, text in build(shots).items():
            if n.endswith(".txt"):
                (shots / n).write_text(text, "utf-8")
        return
    files = build()
    if args.check:
        stale = [n for n, text in files.items() if not (OUT / n).exists() or (OUT / n).read_text("utf-8") != text]
        if stale:
            sys.exit("out of date (run tools/e2e/make_demo_script.py): " + ", ".join(stale))
        return
    OUT.mkdir(parents=True, exist_ok=True)
    for n, text in files.items():
        (OUT / n).write_text(text, "utf-8")


if __name__ == "__main__":
    main()
