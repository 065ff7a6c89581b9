// The demo script's first part played on the page as a player would, for the browser tests:
// taps on objects' and the picture's screen points, the expectations of its `state` lines met.
// `game` gives state(), tapObject(target), tapPicture(x, y) and until(what, test, seconds).
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '../..');
const script = fs.readFileSync(path.join(root, 'tests/e2e/demo_part1.txt'), 'utf8').split('\n');
const expect = JSON.parse(fs.readFileSync(path.join(root, 'tests/e2e/demo_expect.json'), 'utf8')).part1;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function checkpoint(state, e) {
  const shown = Object.keys(state.panels).filter((k) => state.panels[k] && k !== 'StartImage').sort();  // the splash stays shown, faded out
  const where = `"${e.name}"`;
  assert.deepStrictEqual(shown, [...e.shown].sort(), `${where}: panels shown`);
  assert.deepStrictEqual([state.cursor.json, state.cursor.stage, state.cursor.section], e.cursor, `${where}: cursor`);
  assert.deepStrictEqual([state.max.json, state.max.stage, state.max.section], e.max, `${where}: max`);
  assert.deepStrictEqual(state.solved, e.solved, `${where}: solved`);
  assert.deepStrictEqual(state.errors, [], `${where}: errors`);
  if ('redPoint' in e) assert.deepStrictEqual(state.picture.redPoint, e.redPoint, `${where}: red point`);
}

// Plays the demo script's lines [from, to) with real touches; `state` lines meet the
// expectations, `reward` is the video watched to its end. Returns the next expectation's index.
async function play(game, from, to, at, onLine) {
  for (let i = from; i < to; ++i) {
    const w = script[i].trim().split(/\s+/);
    if (!w[0] || w[0].startsWith('#')) continue;
    if (onLine) await onLine(i);
    switch (w[0]) {
      case 'wait': await sleep(Number(w[1]) * 1000 + 150); break;
      case 'tap-object': await game.tapObject(w[1]); break;
      case 'tap-picture': await game.tapPicture(Number(w[1]), Number(w[2])); break;
      case 'reward': await sleep(5500); break;  // the stand-in's video plays to its end
      case 'state': {
        const e = expect[at++];
        await game.until(`"${e.name}"`, (s) => { try { checkpoint(s, e); return true; } catch (x) { return false; } }, 5)
          .catch(async () => checkpoint(await game.state(), e));
        break;
      }
      case 'text': case 'dump': at++; break;
      default: throw new Error('no such command in the browser: ' + w[0]);
    }
  }
  return at;
}

module.exports = { script, expect, checkpoint, play, sleep };
