// The command line compiled to WebAssembly (build-web/rngcalc-cli.js, run by Node) against the
// native program: for every case of the table both run in a fresh folder of their own, and their
// stdout, stderr, exit code and every file they leave must be the same bytes.
//
//   node web/tests/cli_identity.mjs NATIVE_RNGCALC WASM_CLI_JS
import { spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [native, wasm] = process.argv.slice(2).map((p) => p && resolve(p));
if (!native || !wasm) {
  console.error('usage: node cli_identity.mjs NATIVE_RNGCALC WASM_CLI_JS');
  process.exit(2);
}

// A pkm record of 136 bytes: PID 0x7942EF72, IV word of HP 26 攻撃 30 防御 9 特攻 11 特防 0 素早 16.
function pkmRecord() {
  const b = Buffer.alloc(136, 0);
  b.writeUInt32LE(0x7942ef72, 0);
  b.writeUInt16LE(34132, 12);
  b.writeUInt16LE(20589, 14);
  const iv = 26 | (30 << 5) | (9 << 10) | (16 << 15) | (11 << 20) | (0 << 25);
  b.writeUInt32LE(iv >>> 0, 0x38);
  return b;
}

const open = ['--set', 'ShinyNatureFilter=指定無し', '--set', 'ShinyAbilityFilter=指定無し', '--set', 'ShinyGenderFilter=0',
  '--set', 'ShinyIVHPFilter=0', '--set', 'ShinyIVAtkFilter=0', '--set', 'ShinyIVDefFilter=0', '--set', 'ShinyIVAgiFilter=0',
  '--set', 'ShinyIVSAtkFilter=0', '--set', 'ShinyIVSDefFilter=0'];
const allPatterns = [1, 2, 3, 4, 5, 6, 7, 8].flatMap((n) => ['--check', `ShinyCheck${n}`]);

// args: the command line after the program; stdin: what it reads; setup(folder): files it finds.
const cases = [
  { args: ['--help'] },
  { args: ['iv-list', '--help'] },
  { args: ['--man'] },
  { args: ['ivs-to-pid', '--set', 'NatureList=おくびょう'] },
  { args: ['ivs-to-pid', '--set', 'GIVHP=30', '--set', 'AblityList=特性２', '--uncheck', 'Check1'] },
  { args: ['secret-id', '--set', 'ListShinyTID=34132', '--set', 'ListShinyPID=0x796B7F12'] },
  { args: ['encounter', '--set', 'ListEncountSeed=0x0', '--set', 'ListEncountTarget=10'] },
  { args: ['date-seed', '--set', 'Edityy=2009', '--set', 'Editmm=3', '--set', 'Editdd=7', '--set', 'Edithh=9',
    '--set', 'Editnn=30', '--set', 'Editss=15'] },
  { args: ['now-seed'], clock: true },
  { args: ['seed-dump', '--set', 'ListSeed=0x42090263'] },
  { args: ['pid-to-ivs', '--set', 'GPID=2034429810'] },
  { args: ['ivs-to-word', '--set', 'GIVHP=26', '--set', 'GIVAgi=16'] },
  { args: ['word-to-ivs', '--set', 'Edit1=0x00B827DA'] },
  { args: ['chain-shiny', '--set', 'GIVHP=20'] },
  { args: ['check', '--set', 'GPID=2034429810', '--set', 'GIVHP=26', '--set', 'GIVAtk=30', '--set', 'GIVDef=9',
    '--set', 'GIVSAtk=11', '--set', 'GIVSDef=0', '--set', 'GIVAgi=16'] },
  {
    args: ['check', 'a.pkm', 'short.pkm', 'missing.pkm', 'folder', 'a.pkm'],
    setup(dir) {
      writeFileSync(join(dir, 'a.pkm'), pkmRecord());
      writeFileSync(join(dir, 'short.pkm'), pkmRecord().subarray(0, 40));
      mkdirSync(join(dir, 'folder'));
    },
  },
  { args: ['seed-from-ivs', '--set', 'ListHP=12', '--set', 'ListAtk=18', '--set', 'ListDef=25', '--set', 'ListSAtk=18',
    '--set', 'ListSDef=10', '--set', 'ListAgi=29', '--set', 'ListIVNature=まじめ'] },
  // Lists of several blocks of rows (32,768 a block), each type, and a filter that keeps some rows.
  { args: ['iv-list', '--set', 'ListSeed=0x12345678', '--set', 'ListCount=100000', '--set', 'ListType=シンクロ無し'] },
  { args: ['iv-list', '--set', 'ListSeed=0x12345678', '--set', 'ListCount=70000', '--set', 'ListType=シンクロ有り',
    '--set', 'ListSync=おくびょう', '--set', 'ListOffsetA=3', '--set', 'ListNatureFilter=おくびょう'] },
  { args: ['iv-list', '--set', 'ListSeed=0xDEADBEEF', '--set', 'ListCount=40000', '--set', 'ListType=徘徊'] },
  { args: ['iv-list', '--set', 'ListSeed=0x0', '--set', 'ListCount=3000', '--set', 'ListType=シンクロ有り',
    '--set', 'ListSync=全て出力'] },
  {
    args: ['iv-list', '--set', 'ListSeed=0x1', '--set', 'ListCount=10'],
    setup(dir) { mkdirSync(join(dir, 'フィルタ.txt')); },
    note: 'the filter file cannot be created',
  },
  { args: ['shiny-search', '--yes', '--set', 'ShinyNatureFilter=おくびょう', '--check', 'ShinyCheck7'] },
  { args: ['shiny-search', '--set', 'TIDEdit=1', '--set', 'SIDEdit=2', '--check', 'ShinyCheck1'], stdin: 'y\n' },
  { args: ['shiny-search', '--check', 'ShinyCheck1'], stdin: 'n\n' },
  { args: ['shiny-search', '--yes', '--set', 'TIDEdit=70000'] },
  { args: ['restricted-search', '--yes', ...open, '--check', 'ShinyCheck4', '--check', 'ShinyCheck7', '--check', 'ShinyCheck8'] },
  { args: ['shiny-search', '--yes', '--set', 'TIDEdit=12345', '--set', 'SIDEdit=54321', ...open, ...allPatterns,
    '--set', 'ShinyIVHPFilter=20'], note: 'a large file in many stretches' },
  // Error exits.
  { args: ['seed-times', '--set', 'TimeSeed=0x43090266', '--set', 'TimeYear=2009'] },
  { args: ['seed-times', '--set', 'TimeSeed=0x42180000', '--set', 'TimeYear=2000'] },
  { args: ['seed-times', '--set', 'TimeYear=2100'] },
  { args: ['calibrate', '--set', 'CalYear=2009', '--set', 'CalMonth=3', '--set', 'CalDay=7', '--set', 'CalHour=9',
    '--set', 'CalMinute=30', '--set', 'CalSecond=15', '--set', 'CalDelay=602', '--set', 'CalDelayRange=3',
    '--set', 'CalFoundSeed=0xFF98E459', '--set', 'CalFrameMax=100'] },
  { args: ['calibrate', '--set', 'CalYear=2099', '--set', 'CalMonth=12', '--set', 'CalDay=31', '--set', 'CalHour=23',
    '--set', 'CalMinute=59', '--set', 'CalSecond=59', '--set', 'CalDelay=0', '--set', 'CalSecondRange=60',
    '--set', 'CalDelayRange=1000', '--set', 'CalFoundSeed=FFFFFFFF', '--set', 'CalFrameMax=2147483647'] },
  { args: ['calibrate', '--set', 'CalMonth=2', '--set', 'CalDay=30'] },
  { args: ['target-search', '--set', 'SearchYear=2026', '--set', 'ListIVHPFilter=30', '--set', 'ListIVAtkFilter=30',
    '--set', 'ListIVDefFilter=30', '--set', 'ListIVSAtkFilter=30', '--set', 'ListIVSDefFilter=30', '--set', 'ListIVAgiFilter=30'] },
  { args: ['target-search', '--set', 'SearchYear=2026', '--set', 'SearchDelayMax=1599', '--set', 'ListType=シンクロ無し',
    '--check', 'ListisShiny', '--set', 'ListTID=34132', '--set', 'ListSID=20589', '--set', 'ListNatureFilter=指定無し',
    '--set', 'ListIVHPFilter=0', '--set', 'ListIVAtkFilter=0', '--set', 'ListIVDefFilter=0', '--set', 'ListIVSAtkFilter=0',
    '--set', 'ListIVSDefFilter=0', '--set', 'ListIVAgiFilter=0'] },
  { args: ['target-search', '--set', 'SearchYear=2026', '--set', 'ListNatureFilter=指定無し', '--set', 'ListIVHPFilter=0',
    '--set', 'ListIVAtkFilter=0', '--set', 'ListIVDefFilter=0', '--set', 'ListIVSAtkFilter=0', '--set', 'ListIVSDefFilter=0',
    '--set', 'ListIVAgiFilter=0'] },
  { args: ['target-search', '--set', 'SearchDelayMin=10', '--set', 'SearchDelayMax=9'] },
  // The wild tab's start-up seed search: from the IVs, from the shiny PIDs, forward to the cap, a box.
  { args: ['wild-search', '--set', 'WildSearchYear=2026', '--set', 'WildNatureFilter=ようき', '--set', 'WildHPMin=30',
    '--set', 'WildAtkMin=30', '--set', 'WildDefMin=30', '--set', 'WildSAtkMin=30', '--set', 'WildSDefMin=30',
    '--set', 'WildSpeMin=30', '--set', 'WildSlots=2 3'] },
  { args: ['wild-search', '--set', 'WildSearchYear=2026', '--set', 'WildSearchDelayMax=700',
    '--set', 'WildGame=ハートゴールド・ソウルシルバー', '--set', 'WildKind=すごいつりざお', '--set', 'WildLead=シンクロ',
    '--set', 'WildSyncNature=いじっぱり', '--set', 'WildRate=50', '--check', 'WildShinyOnly', '--set', 'WildTID=34132',
    '--set', 'WildSID=20589'] },
  { args: ['wild-search', '--set', 'WildSearchYear=2026', '--set', 'WildKind=固定シンボル', '--set', 'WildNatureFilter=ようき'] },
  { args: ['wild-search', '--set', 'WildSearchDelayMin=10', '--set', 'WildSearchDelayMax=9'] },
  { args: ['wild-search', '--help'] },
  // The timer tab: phases, calibrations and their boxes.
  { args: ['timer4'] },
  { args: ['timer4', '--set', 'TimerConsole=GBA', '--set', 'TimerTargetDelay=5000', '--set', 'TimerTargetSecond=3',
    '--set', 'TimerMinLength=0'] },
  { args: ['timer4-calibrate', '--set', 'TimerDelayHit=590'] },
  { args: ['timer4-calibrate', '--set', 'TimerDelayHit=x'] },
  { args: ['timer4', '--set', 'TimerTargetSecond=60'] },
  { args: ['timer3', '--set', 'TimerConsole=カスタム', '--set', 'TimerFps=59.7275', '--set', 'TimerCalibration=-250'] },
  { args: ['timer3-calibrate', '--set', 'TimerConsole=GBA', '--set', 'TimerFrameHit=990'] },
  { args: ['timer3', '--set', 'TimerPreTimer=0'] },
  { args: ['timer3', '--set', 'TimerConsole=カスタム', '--set', 'TimerFps=1001'] },
  // The seed tab's coin check, Chatot, and trainer IDs.
  { args: ['coin-check', '--set', 'CalYear=2009', '--set', 'CalMonth=3', '--set', 'CalDay=7', '--set', 'CalHour=9',
    '--set', 'CalMinute=30', '--set', 'CalSecond=15', '--set', 'CalDelay=602', '--set', 'CalDelayRange=3',
    '--set', 'CalFlips=HTHTTTHHTH'] },
  { args: ['coin-check', '--set', 'CalFlips=HTX'] },
  // The plan of an attempt at a row: a held egg then its pickup, a Ruby/Sapphire row, and a box.
  { args: ['aim', '--set', 'AimTool=egg-search', '--set', 'AimSeed=000602E7', '--set', 'AimFrame=3', '--set', 'AimYear=2026',
    '--set', 'AimFrom=2026/05/28', '--set', 'AimPickupSeed=00040343', '--set', 'AimPickupFrame=21'] },
  { args: ['aim', '--set', 'AimTool=gba-search', '--set', 'GbaGame=ルビー・サファイア', '--set', 'AimSeed=5169',
    '--set', 'AimFrame=5654', '--set', 'AimYear=2005', '--set', 'AimFrom=2005/01/01'] },
  { args: ['aim', '--set', 'AimFrom=2026/02/30'] },
  // The hit check: a Platinum grass creature found back at its seed; checked as met in
  // HeartGold/SoulSilver (what would match); STEP-2's list; the largest grid with frames ±100; a
  // bad IV.
  ...(() => {
    const caught = ['--set', 'CalYear=2010', '--set', 'CalMonth=5', '--set', 'CalDay=17', '--set', 'CalHour=12',
      '--set', 'CalMinute=30', '--set', 'CalSecond=0', '--set', 'CalDelay=602', '--set', 'HitFrame=20',
      '--set', 'HitNature=ずぶとい', '--set', 'HitHP=17', '--set', 'HitAtk=23', '--set', 'HitDef=1',
      '--set', 'HitSAtk=24', '--set', 'HitSDef=31', '--set', 'HitSpe=28', '--set', 'WildPlace=手入力'];
    return [
      { args: ['hit-check', ...caught] },
      { args: ['hit-check', ...caught, '--set', 'WildGame=ハートゴールド・ソウルシルバー'] },
      { args: ['hit-check', ...caught, '--set', 'HitSource=listタブ（STEP-2）', '--set', 'HitFrame=10'] },
      { args: ['hit-check', ...caught, '--set', 'CalSecondRange=60', '--set', 'CalDelayRange=1000',
        '--set', 'HitFrameRange=100'] },
      { args: ['hit-check', ...caught, '--set', 'HitSpe=32'] },
    ];
  })(),
  // HeartGold/SoulSilver's call check: roamers and one match written into the timer; two kinds
  // of answer with several matches; the largest grid; its boxes.
  { args: ['call-check', '--set', 'CalYear=2009', '--set', 'CalMonth=3', '--set', 'CalDay=7', '--set', 'CalHour=9',
    '--set', 'CalMinute=30', '--set', 'CalSecond=15', '--set', 'CalDelay=602', '--set', 'CalDelayRange=3',
    '--check', 'CalRaikou', '--check', 'CalEntei', '--set', 'CalPlayerRoute=29', '--set', 'CalCalls=e e p p'] },
  { args: ['call-check', '--set', 'CalYear=2009', '--set', 'CalMonth=3', '--set', 'CalDay=7', '--set', 'CalHour=9',
    '--set', 'CalMinute=30', '--set', 'CalSecond=15', '--set', 'CalDelay=602', '--set', 'CalDelayRange=3',
    '--set', 'CalCallAnswers=2通り（E K）', '--check', 'CalLati', '--set', 'CalLatiRoute=12', '--set', 'CalCalls=ＥＫ，ｅ'] },
  { args: ['call-check', '--set', 'CalYear=2009', '--set', 'CalMonth=3', '--set', 'CalDay=7', '--set', 'CalHour=9',
    '--set', 'CalMinute=30', '--set', 'CalSecond=15', '--set', 'CalDelay=30000', '--set', 'CalSecondRange=60',
    '--set', 'CalDelayRange=1000', '--check', 'CalRaikou', '--check', 'CalEntei', '--check', 'CalLati',
    '--set', 'CalRaikouRoute=35', '--set', 'CalEnteiRoute=44', '--set', 'CalLatiRoute=28',
    '--set', 'CalCalls=EKPEKPEKPEKPEKPEKPEK'] },
  { args: ['call-check', '--set', 'CalCalls=EKX'] },
  { args: ['call-check', '--set', 'CalRaikouRoute=40'] },
  { args: ['call-check', '--set', 'CalLatiRoute=23'] },
  { args: ['call-check', '--set', 'CalPlayerRoute=49'] },
  { args: ['call-check', '--set', 'CalCallAnswers=4通り'] },
  { args: ['chatot', '--set', 'ChatotSeed=0x42090263', '--set', 'ChatotFrameMax=20'] },
  { args: ['chatot', '--set', 'ChatotSeed=0x42090263', '--set', 'ChatotFrameMax=100', '--set', 'ChatotPitches=MH MH * L'] },
  { args: ['chatot', '--set', 'ChatotPitches=HLMM'] },
  { args: ['id-of-seed', '--set', 'IdSeed=0x8C0413A3'] },
  { args: ['id-search', '--set', 'IdYear=2026', '--set', 'IdDelayMin=5000', '--set', 'IdDelayMax=5010', '--set', 'IdTID=34132'] },
  { args: ['id-search', '--set', 'IdYear=2026', '--set', 'IdDelayMin=600', '--set', 'IdDelayMax=601',
    '--set', 'IdShinyPID=0x7942EF72'] },
  { args: ['wild-list', '--set', 'WildSeed=0x1745D174', '--set', 'WildCount=2000', '--set', 'WildNatureFilter=なまいき'] },
  { args: ['wild-list', '--set', 'WildSeed=0xAAAAAAAA', '--set', 'WildCount=500', '--set', 'WildGame=ハートゴールド・ソウルシルバー',
    '--set', 'WildKind=すごいつりざお', '--set', 'WildLead=メロメロボディ（先頭♀）', '--set', 'WildGenderRatio=♂3：♀1',
    '--set', 'WildSlots=0,1', '--set', 'WildTID=34132', '--set', 'WildSID=20589'] },
  { args: ['wild-list', '--set', 'WildKind=固定シンボル', '--set', 'WildLead=シンクロ', '--set', 'WildSyncNature=いじっぱり',
    '--set', 'WildHPMin=20', '--set', 'WildHiddenType=こおり'] },
  { args: ['wild-list', '--set', 'WildKind=いわくだき'] },
  { args: ['wild-list', '--set', 'WildSlots=3 x'] },
  { args: ['wild-list', '--help'] },
  // The gba tab: frames, the search of a start-up seed and frame, the clock and the IDs.
  { args: ['gba-list', '--set', 'GbaSeed=0x1C71C71C', '--set', 'GbaCount=2000', '--set', 'GbaNatureFilter=れいせい'] },
  // Several natures, typed as text, on each tab of the shared filter; a word that names none.
  { args: ['gba-list', '--set', 'GbaSeed=0x1C71C71C', '--set', 'GbaCount=2000', '--set', 'GbaNatureFilter=れいせい, Jolly　いじっぱり'] },
  { args: ['wild-list', '--set', 'WildCount=2000', '--set', 'WildNatureFilter=ようき，いじっぱり'] },
  { args: ['egg-pid', '--set', 'EggNatureFilter=ようき いじっぱり'] },
  { args: ['wild-list', '--set', 'WildNatureFilter=ようき ゆうき'] },
  { args: ['gba-list', '--set', 'GbaGame=ルビー・サファイア', '--set', 'GbaKind=いわくだき', '--set', 'GbaMethod=4',
    '--set', 'GbaCount=500', '--check', 'GbaShinyOnly'] },
  { args: ['gba-search', '--set', 'GbaHPMin=30', '--set', 'GbaAtkMin=30', '--set', 'GbaDefMin=30', '--set', 'GbaSAtkMin=30',
    '--set', 'GbaSDefMin=30', '--set', 'GbaSpeMin=30', '--set', 'GbaFrameMax=1000000000'] },
  { args: ['gba-search', '--set', 'GbaGame=ルビー・サファイア', '--set', 'GbaLevelMin=3', '--set', 'GbaLevelMax=9',
    '--set', 'GbaNatureFilter=おくびょう', '--set', 'GbaSpeMin=31', '--set', 'GbaSAtkMin=31', '--set', 'GbaFrameMax=3000'] },
  { args: ['gba-search', '--set', 'GbaGame=ルビー・サファイア', '--set', 'GbaSeedMin=9', '--set', 'GbaSeedMax=8'] },
  { args: ['rs-seed', '--set', 'GbaYear=2000', '--set', 'GbaMonth=6', '--set', 'GbaDay=29', '--set', 'GbaHour=19',
    '--set', 'GbaMinute=8'] },
  { args: ['rs-seed-times', '--set', 'GbaSeedOfClock=0', '--set', 'GbaYear=2000'] },
  { args: ['gba-ids', '--set', 'GbaTID=34132', '--set', 'GbaIdFrameMax=100000', '--set', 'GbaIdShinyPID=0x3C5ACFFA'] },
  { args: ['gba-ids', '--set', 'GbaGame=ルビー・サファイア', '--set', 'GbaIdWantTID=x'] },
  { args: ['egg-pid', '--set', 'EggSeed=0x000602E7', '--set', 'EggFrameMax=300', '--check', 'EggMasuda',
    '--set', 'EggTID=12345', '--set', 'EggSID=54321', '--set', 'EggGenderRatio=ニドラン♀・イルミーゼ'] },
  { args: ['egg-pid', '--set', 'EggGenderRatio=x'] },
  { args: ['egg-ivs', '--set', 'EggIvSeed=0x00040343', '--set', 'EggIvFrameMax=2000',
    '--set', 'EggIvGame=ハートゴールド・ソウルシルバー', '--set', 'EggAHP=0', '--set', 'EggBSpe=7'] },
  { args: ['egg-ivs', '--set', 'EggHPMin=5', '--set', 'EggHPMax=4'] },
  // Seeds typed as printed, full-width numbers, and combo texts of either language or none.
  { args: ['egg-ivs', '--set', 'EggIvSeed=00040343', '--set', 'EggIvFrameMax=３０'] },
  { args: ['rs-seed-times', '--set', 'GbaSeedOfClock=5169', '--set', 'GbaYear=2005'] },
  { args: ['rs-seed', '--set', 'GbaYear=2005', '--set', 'GbaMonth=4', '--set', 'GbaDay=10', '--set', 'GbaHour=13',
    '--set', 'GbaMinute=37'] },
  { args: ['--lang', 'en', 'wild-list', '--set', 'WildCount=50', '--set', 'WildNatureFilter=ようき',
    '--set', 'WildGenderRatio=♂1:♀3'] },
  { args: ['wild-list', '--set', 'WildGame=Platnum'] },
  { args: ['seed-times', '--set', 'TimeYear='] },
  { args: ['egg-search', '--set', 'EggSearchYear=2026', '--set', 'EggSearchDelayMin=600', '--set', 'EggSearchDelayMax=700',
    '--check', 'EggMasuda', '--check', 'EggShinyOnly', '--set', 'EggTID=12345', '--set', 'EggSID=54321'] },
  { args: ['egg-iv-search', '--set', 'EggSearchYear=2026', '--set', 'EggSearchDelayMin=600', '--set', 'EggSearchDelayMax=650',
    '--set', 'EggSearchFrameMax=100', '--set', 'EggHPMin=31', '--set', 'EggAtkMin=31', '--set', 'EggSpeMin=31'] },
  { args: ['egg-iv-search', '--set', 'EggSearchDelayMax=600'], setup: (dir) => mkdirSync(join(dir, 'タマゴ個体値seed検索.csv')) },
  { args: ['pid-to-ivs', '--set', 'GPID=abc'] },
  { args: ['seed-from-ivs', '--set', 'ListHP=x'] },
  { args: ['no-such-tool'] },
  { args: ['secret-id', '--set', 'NoSuchControl=1'] },
  { args: ['secret-id', '--check', 'ListSeed'] },
  { args: ['secret-id', 'file.pkm'] },
  { args: ['iv-list', '--set'] },
];

function run(command, args, c) {
  const dir = mkdtempSync(join(tmpdir(), 'rngcalc-identity-'));
  if (c.setup) c.setup(dir);
  const r = spawnSync(command[0], [...command.slice(1), ...args], {
    cwd: dir, input: c.stdin ?? '', maxBuffer: 1 << 30, env: { ...process.env, LC_ALL: 'C.UTF-8' },
  });
  const files = {};
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    files[name] = statSync(path).isDirectory() ? '(folder)' : readFileSync(path);
  }
  rmSync(dir, { recursive: true, force: true });
  if (r.error) throw r.error;
  // A message about a file names its folder, which is each run's own.
  const folderless = (bytes) => Buffer.from(bytes.toString('latin1').split(dir).join('FOLDER'), 'latin1');
  return { stdout: folderless(r.stdout), stderr: folderless(r.stderr), status: r.status, files };
}

function differences(a, b) {
  const out = [];
  for (const key of ['stdout', 'stderr']) if (!a[key].equals(b[key])) out.push(`${key} differs`);
  if (a.status !== b.status) out.push(`exit ${a.status} (native) and ${b.status} (wasm)`);
  const names = [...new Set([...Object.keys(a.files), ...Object.keys(b.files)])];
  for (const name of names) {
    const x = a.files[name], y = b.files[name];
    if (x === undefined || y === undefined) out.push(`only one leaves ${name}`);
    else if (typeof x === 'string' || typeof y === 'string' ? x !== y : !x.equals(y)) out.push(`${name} differs`);
  }
  return out;
}

let failed = 0;
const started = Date.now();
for (const c of cases) {
  const label = c.args.join(' ') || '(no arguments)';
  const before = run([native], c.args, c);
  const web = run(['node', wasm], c.args, c);
  let diff = differences(before, web);
  if (diff.length && c.clock) {  // the clock may have moved on between the two runs
    diff = differences(run([native], c.args, c), web);
  }
  const fileNote = Object.entries(before.files).map(([n, v]) => `${n} ${typeof v === 'string' ? v : v.length}`).join(', ');
  if (diff.length) {
    failed++;
    console.log(`FAIL ${label}: ${diff.join('; ')}`);
  } else {
    console.log(`ok   ${label} (exit ${before.status}${fileNote ? '; ' + fileNote : ''})`);
  }
}
console.log(`${cases.length - failed} of ${cases.length} cases the same, ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failed ? 1 : 0);
