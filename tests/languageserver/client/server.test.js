// `vorlan server` driven by an editor's LSP client library over its
// standard streams, in a temporary home with a small workspace folder and
// the OMG library as standard library.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { start, exitWithin, waitFor, sleep, stop } = require('./support');

const program = process.env.VORLAN_PROGRAM;
const library = process.env.VORLAN_STD;

let home;
let folder;

function environment() {
  return { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), XDG_STATE_HOME: home };
}

function vorlan(args, options = {}) {
  if (!program || !library) throw new Error('VORLAN_PROGRAM and VORLAN_STD must be set');
  return start(program, ['server', '--std', library, '-j', '2', ...args], { env: environment(), cwd: folder, ...options });
}

before(() => {
  home = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlan-server-'));
  folder = path.join(home, 'ws');
  fs.mkdirSync(folder);
  fs.writeFileSync(path.join(folder, 'a.sysml'), 'package A {\n    part def Clean;\n}\n');
  fs.writeFileSync(path.join(folder, 'b.sysml'), 'package B {\n    part def Broken\n}\n');
});

after(() => {
  fs.rmSync(home, { recursive: true, force: true });
});

/** Collects publishDiagnostics by URI. */
function recordDiagnostics(server) {
  const published = [];
  server.connection.onNotification('textDocument/publishDiagnostics', (params) => published.push(params));
  return published;
}

const folderUri = () => pathToFileURL(folder).href;
const fileUri = (name) => pathToFileURL(path.join(folder, name)).href;

async function initialize(server, capabilities = {}) {
  return server.connection.sendRequest('initialize', {
    processId: null,
    rootUri: null,
    workspaceFolders: [{ uri: folderUri(), name: 'ws' }],
    capabilities,
  });
}

test('a workspace session: build, diagnostics, edits, watched files', async () => {
  const log = path.join(home, 'session.log');
  const server = vorlan(['--log', log, '--log-level', 'debug']);
  const published = recordDiagnostics(server);
  const registrations = [];
  server.connection.onRequest('client/registerCapability', (params) => {
    registrations.push(params);
    return null;
  });
  const answer = await initialize(server, {
    workspace: { didChangeWatchedFiles: { dynamicRegistration: true } },
    general: { positionEncodings: ['utf-16'] },
  });
  assert.equal(answer.serverInfo.name, 'Vorlan');
  assert.equal(answer.capabilities.positionEncoding, 'utf-16');
  await server.connection.sendNotification('initialized', {});
  await waitFor(() => registrations.length === 1, 10000, 'the watcher registration');
  assert.deepEqual(registrations[0].registrations[0].registerOptions, {
    watchers: [{ globPattern: '**/*.{kerml,sysml}', kind: 7 }],
  });

  // Diagnostics for b only.
  await waitFor(() => published.some((p) => p.uri === fileUri('b.sysml')), 60000, 'diagnostics of b');
  await sleep(300);
  assert.ok(published.every((p) => p.uri !== fileUri('a.sysml')), 'a is clean');
  const first = published.find((p) => p.uri === fileUri('b.sysml'));
  assert.equal('version' in first, false);
  assert.ok(first.diagnostics.length > 0);
  for (const diagnostic of first.diagnostics) {
    assert.equal(diagnostic.code, 'syntax-error');
    assert.equal(diagnostic.severity, 1);
    assert.equal(diagnostic.source, 'vorlan');
  }

  // Open b and fix it: one empty list with the version, then nothing.
  published.length = 0;
  const b = fileUri('b.sysml');
  const broken = fs.readFileSync(path.join(folder, 'b.sysml'), 'utf8');
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: b, languageId: 'sysml', version: 1, text: broken },
  });
  await server.connection.sendNotification('textDocument/didChange', {
    textDocument: { uri: b, version: 2 },
    contentChanges: [{ range: { start: { line: 1, character: 19 }, end: { line: 1, character: 19 } }, text: ';' }],
  });
  await waitFor(() => published.some((p) => p.uri === b && p.diagnostics.length === 0), 60000, 'b withdrawn');
  await sleep(500);
  const forB = published.filter((p) => p.uri === b);
  assert.equal(forB[forB.length - 1].diagnostics.length, 0);
  assert.equal(forB[forB.length - 1].version, 2);
  assert.equal(forB.filter((p) => p.diagnostics.length === 0).length, 1);

  // Closing a clean document sends nothing.
  published.length = 0;
  const a = fileUri('a.sysml');
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: a, languageId: 'sysml', version: 1, text: fs.readFileSync(path.join(folder, 'a.sysml'), 'utf8') },
  });
  await sleep(300);
  await server.connection.sendNotification('textDocument/didClose', { textDocument: { uri: a } });
  await sleep(400);
  assert.deepEqual(published.filter((p) => p.uri === a), []);

  // An untitled document with a reference error; the client's language id
  // names no language of ours.
  const untitled = 'untitled:Untitled-1';
  const lines = [
    'package Untitled {',
    '    private import ScalarValues::*;',
    '    part def Holder {',
    '    }',
    '        attribute bad : Reall;',
    '}',
  ];
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: untitled, languageId: 'SysML', version: 1, text: lines.join('\n') },
  });
  await waitFor(() => published.some((p) => p.uri === untitled), 60000, 'diagnostics of the untitled document');
  const reference = published.find((p) => p.uri === untitled).diagnostics.find((d) => d.code === 'reference-error');
  assert.ok(reference, JSON.stringify(published));
  assert.deepEqual(reference.range, { start: { line: 4, character: 24 }, end: { line: 4, character: 29 } });
  assert.match(reference.message, /named 'Reall' found\.$/);

  // An error after U+1F600 on its line: UTF-16 counts the emoji as 2.
  const emoji = 'untitled:Emoji-1';
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: emoji, languageId: 'sysml', version: 1, text: 'package E {\n    doc /* \u{1F600} */ attribute x : Nope;\n}\n' },
  });
  await waitFor(() => published.some((p) => p.uri === emoji), 60000, 'diagnostics of the emoji document');
  const nope = published.find((p) => p.uri === emoji).diagnostics.find((d) => d.code === 'reference-error');
  assert.ok(nope, JSON.stringify(published));
  const utf16Start = '    doc /* \u{1F600} */ attribute x : '.length;
  assert.equal(nope.range.start.character, utf16Start);

  // Editor-internal documents are never published.
  for (const uri of ['git:/w/b.sysml?ref', 'vscode-notebook-cell:/w/n.sysml#c1']) {
    await server.connection.sendNotification('textDocument/didOpen', {
      textDocument: { uri, languageId: 'sysml', version: 1, text: 'package G { part def }' },
    });
  }
  await sleep(800);
  assert.ok(published.every((p) => !p.uri.startsWith('git:') && !p.uri.startsWith('vscode-notebook-cell:')));

  // Watched files: a created KerML file with an error, a file of no
  // language of ours, and the deletion of the first.
  published.length = 0;
  fs.writeFileSync(path.join(folder, 'c.kerml'), 'package C { classifier }\n');
  fs.writeFileSync(path.join(folder, 'd.SYSML'), 'package D { part def }\n');
  await server.connection.sendNotification('workspace/didChangeWatchedFiles', {
    changes: [
      { uri: fileUri('c.kerml'), type: 1 },
      { uri: fileUri('d.SYSML'), type: 1 },
    ],
  });
  const c = fileUri('c.kerml');
  await waitFor(() => published.some((p) => p.uri === c && p.diagnostics.length > 0), 60000, 'diagnostics of c');
  fs.rmSync(path.join(folder, 'c.kerml'));
  await server.connection.sendNotification('workspace/didChangeWatchedFiles', { changes: [{ uri: c, type: 3 }] });
  await waitFor(() => published.some((p) => p.uri === c && p.diagnostics.length === 0), 60000, 'c withdrawn');
  assert.ok(published.every((p) => p.uri !== fileUri('d.SYSML')));
  fs.rmSync(path.join(folder, 'd.SYSML'));

  assert.equal((await stop(server)).code, 0);
  const text = fs.readFileSync(log, 'utf8').trimEnd();
  assert.match(text, /Vorlan shutting down$/);
  assert.equal(fs.statSync(log).mode & 0o777, 0o600);
});

test('closed standard input ends the server with 0', async () => {
  const server = vorlan([]);
  await initialize(server);
  server.child.stdin.end();
  assert.equal((await exitWithin(server, 10000)).code, 0);
  server.connection.dispose();
});

test('SIGINT ends the server with 2 and logs the exit', async () => {
  const log = path.join(home, 'interrupt.log');
  const server = vorlan(['--log', log]);
  await initialize(server);
  server.child.kill('SIGINT');
  assert.equal((await exitWithin(server, 10000)).code, 2);
  server.connection.dispose();
  assert.match(fs.readFileSync(log, 'utf8').trimEnd(), /Vorlan exiting$/);
});

test('a configuration with a syntax error starts no server', () => {
  const broken = path.join(home, 'broken');
  fs.mkdirSync(broken);
  fs.writeFileSync(path.join(broken, 'vorlan.toml'), '[lsp\ncompletion-limit = 3\n');
  const run = spawnSync(program, ['server', '--std', library], { env: environment(), cwd: broken, input: '', timeout: 10000 });
  assert.equal(run.status, 3, run.stderr.toString());
  assert.ok(run.stderr.toString().length > 0);
});

test('a log path naming a directory is refused', () => {
  const run = spawnSync(program, ['server', '--std', library, '--log', home], {
    env: environment(),
    cwd: folder,
    input: '',
    timeout: 10000,
  });
  assert.equal(run.status, 1);
  assert.equal(
    run.stderr.toString(),
    `error: Invalid log file path \`${home}\`: expected a file but got a directory\n`,
  );
});

/** `text` with one edit applied (positions in UTF-16 units). */
function applyEdit(text, edit) {
  const lines = text.split('\n');
  const offset = (position) =>
    lines.slice(0, position.line).reduce((sum, line) => sum + line.length + 1, 0) + position.character;
  return text.slice(0, offset(edit.range.start)) + edit.newText + text.slice(offset(edit.range.end));
}

test('features over the OMG library as the workspace', async (t) => {
  const server = vorlan([]);
  // A failed check must not leave the server holding the test run open.
  t.after(() => server.child.kill());
  // The server names library files by their real path.
  const root = fs.realpathSync(path.resolve(library));
  const uriOf = (relative) => pathToFileURL(path.join(root, relative)).href;
  const answer = await server.connection.sendRequest('initialize', {
    processId: null,
    rootUri: null,
    workspaceFolders: [{ uri: pathToFileURL(root).href, name: 'library' }],
    capabilities: { textDocument: { publishDiagnostics: { versionSupport: true } } },
  });
  const capabilities = answer.capabilities;
  assert.deepEqual(capabilities.completionProvider.triggerCharacters.slice(0, 6), ['@', '#', '>', ':', '.', "'"]);
  assert.equal(capabilities.completionProvider.resolveProvider, true);
  for (const member of ['definitionProvider', 'hoverProvider', 'foldingRangeProvider', 'documentSymbolProvider']) {
    assert.deepEqual(capabilities[member], {}, member);
  }
  await server.connection.sendNotification('initialized', {});

  const parts = uriOf('Systems Library/Parts.sysml');
  const at = (uri, line, character) => ({ textDocument: { uri }, position: { line, character } });
  const hover = await server.connection.sendRequest('textDocument/hover', at(parts, 18, 28));
  assert.ok(
    hover.contents.value.startsWith('**ItemDefinition** `Items::Item`  \n  in `Systems Library/Items.sysml`'),
    hover.contents.value,
  );
  assert.deepEqual(await server.connection.sendRequest('textDocument/definition', at(parts, 18, 28)), {
    uri: uriOf('Systems Library/Items.sysml'),
    range: { start: { line: 23, character: 19 }, end: { line: 23, character: 23 } },
  });

  const symbols = await server.connection.sendRequest('textDocument/documentSymbol', { textDocument: { uri: parts } });
  assert.equal(symbols.length, 1);
  assert.deepEqual([symbols[0].name, symbols[0].kind, symbols[0].detail], ['Parts', 3, 'LibraryPackage']);
  const part = symbols[0].children.find((symbol) => symbol.name === 'Part');
  assert.deepEqual([part.kind, part.detail, part.children.length], [23, 'PartDefinition', 8]);
  assert.ok(symbols[0].children.some((symbol) => symbol.name === 'parts'));

  const folds = await server.connection.sendRequest('textDocument/foldingRange', { textDocument: { uri: parts } });
  assert.ok(folds.some((range) => range.startLine === 18 && range.endLine === 70 && range.kind === 'region'));

  const completion = await server.connection.sendRequest('textDocument/completion', at(parts, 7, 25));
  const items = Array.isArray(completion) ? completion : completion.items;
  const labels = new Set(items.map((item) => item.label));
  for (const wanted of ['Object', 'LinkObject', 'objects', 'Body']) assert.ok(labels.has(wanted), wanted);
  for (const unwanted of ['Anything', 'Occurrence', 'isEmpty']) assert.ok(!labels.has(unwanted), unwanted);
  const object = items.find((item) => item.label === 'Object');
  assert.equal(object.data.__language__, 'sysml');
  const resolved = await server.connection.sendRequest('completionItem/resolve', object);
  const documentation = typeof resolved.documentation === 'string' ? resolved.documentation : resolved.documentation.value;
  assert.ok(documentation.startsWith('**Structure** `Objects::Object`'), documentation);

  // An editor's own document beside the library.
  const untitled = 'untitled:Untitled-1';
  const text = [
    'package Demo {',
    '    private import ScalarValues::*;',
    '    part def Engine {',
    '        attribute mass : Real;',
    '        attribute bad : Reall;',
    '    }',
    '}',
    '',
  ].join('\n');
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: untitled, languageId: 'sysml', version: 1, text },
  });
  const real = await server.connection.sendRequest('textDocument/hover', at(untitled, 3, 25));
  assert.ok(real.contents.value.startsWith('**DataType** `ScalarValues::Real`'), real.contents.value);
  assert.deepEqual(await server.connection.sendRequest('textDocument/definition', at(untitled, 3, 25)), {
    uri: uriOf('Kernel Libraries/Kernel Data Type Library/ScalarValues.kerml'),
    range: { start: { line: 17, character: 10 }, end: { line: 17, character: 14 } },
  });
  const outline = await server.connection.sendRequest('textDocument/documentSymbol', { textDocument: { uri: untitled } });
  assert.deepEqual([outline[0].name, outline[0].kind], ['Demo', 3]);
  const engine = outline[0].children[0];
  assert.deepEqual([engine.name, engine.kind], ['Engine', 23]);
  assert.deepEqual(engine.children.map((symbol) => [symbol.name, symbol.kind, symbol.detail]), [
    ['mass', 7, 'AttributeUsage'],
    ['bad', 7, 'AttributeUsage'],
  ]);
  const typed = await server.connection.sendRequest('textDocument/completion', at(untitled, 3, 29));
  const realItem = (Array.isArray(typed) ? typed : typed.items).find((item) => item.label === 'Real');
  assert.ok(realItem, 'an item Real');
  assert.equal(realItem.kind, 7);
  assert.deepEqual(realItem.textEdit.range, { start: { line: 3, character: 25 }, end: { line: 3, character: 29 } });
  const hints = await server.connection.sendRequest('textDocument/inlayHint', {
    textDocument: { uri: untitled },
    range: { start: { line: 0, character: 0 }, end: { line: 7, character: 0 } },
  });
  const labelOf = (hint) => (typeof hint.label === 'string' ? hint.label : hint.label.map((part) => part.value).join(''));
  const ref = hints.find((hint) => labelOf(hint) === 'ref' && hint.position.line === 3);
  assert.ok(ref, JSON.stringify(hints));
  assert.deepEqual(ref.position, { line: 3, character: 8 });
  assert.equal(ref.paddingRight, true);
  assert.equal(capabilities.inlayHintProvider.resolveProvider, true);

  // Semantic tokens: the delta after an edit applied to the first data
  // equals a fresh full answer; an unknown result id answers full tokens.
  const first = await server.connection.sendRequest('textDocument/semanticTokens/full', { textDocument: { uri: untitled } });
  assert.ok(first.data.length > 0 && first.data.length % 5 === 0);
  assert.deepEqual(capabilities.semanticTokensProvider.full, { delta: true });
  assert.equal(capabilities.semanticTokensProvider.legend.tokenTypes.length, 23);
  assert.equal(capabilities.semanticTokensProvider.legend.tokenModifiers.length, 10);
  const fixed = text.replace('Reall', 'Real');
  await server.connection.sendNotification('textDocument/didChange', {
    textDocument: { uri: untitled, version: 2 },
    contentChanges: [{ text: fixed }],
  });
  const delta = await server.connection.sendRequest('textDocument/semanticTokens/full/delta', {
    textDocument: { uri: untitled },
    previousResultId: first.resultId,
  });
  const fresh = await server.connection.sendRequest('textDocument/semanticTokens/full', { textDocument: { uri: untitled } });
  let data = first.data.slice();
  if (delta.edits) {
    for (const edit of [...delta.edits].sort((a, b) => b.start - a.start)) {
      data.splice(edit.start, edit.deleteCount, ...(edit.data || []));
    }
  } else {
    data = delta.data;
  }
  assert.deepEqual(data, fresh.data);
  const unknown = await server.connection.sendRequest('textDocument/semanticTokens/full/delta', {
    textDocument: { uri: untitled },
    previousResultId: '999999',
  });
  assert.deepEqual(unknown.data, fresh.data);

  // Formatting: the tab-indented text comes back as the printer prints it.
  const tabbed = fixed.replace(/^ {8}/gm, '\t\t').replace(/^ {4}/gm, '\t');
  await server.connection.sendNotification('textDocument/didChange', {
    textDocument: { uri: untitled, version: 3 },
    contentChanges: [{ text: tabbed }],
  });
  const edits = await server.connection.sendRequest('textDocument/formatting', {
    textDocument: { uri: untitled },
    options: { tabSize: 4, insertSpaces: true },
  });
  assert.equal(edits.length, 1);
  const formattedFile = path.join(home, 'formatted.sysml');
  fs.writeFileSync(formattedFile, tabbed);
  const run = spawnSync(program, ['format', formattedFile], { env: environment(), cwd: home });
  assert.equal(run.status, 0, run.stderr.toString());
  assert.equal(applyEdit(tabbed, edits[0]), fs.readFileSync(formattedFile, 'utf8'));

  // Past the text: clamped, no error.
  await server.connection.sendRequest('textDocument/hover', at(untitled, 40, 400));
  assert.equal(await server.connection.sendRequest('textDocument/hover', at('file:///nowhere/x.sysml', 0, 0)), null);
  assert.equal((await stop(server)).code, 0);
});

test('a client that announces only UTF-8 gets the same answers on ASCII text', async (t) => {
  const server = vorlan([]);
  t.after(() => server.child.kill());
  // The server names library files by their real path.
  const root = fs.realpathSync(path.resolve(library));
  const uriOf = (relative) => pathToFileURL(path.join(root, relative)).href;
  const answer = await server.connection.sendRequest('initialize', {
    processId: null,
    rootUri: null,
    workspaceFolders: [{ uri: pathToFileURL(root).href, name: 'library' }],
    capabilities: { general: { positionEncodings: ['utf-8'] } },
  });
  assert.equal(answer.capabilities.positionEncoding, 'utf-8');
  await server.connection.sendNotification('initialized', {});
  const parts = uriOf('Systems Library/Parts.sysml');
  const at = (uri, line, character) => ({ textDocument: { uri }, position: { line, character } });
  const hover = await server.connection.sendRequest('textDocument/hover', at(parts, 18, 28));
  assert.ok(hover.contents.value.startsWith('**ItemDefinition** `Items::Item`'), hover.contents.value);
  assert.deepEqual(await server.connection.sendRequest('textDocument/definition', at(parts, 18, 28)), {
    uri: uriOf('Systems Library/Items.sysml'),
    range: { start: { line: 23, character: 19 }, end: { line: 23, character: 23 } },
  });
  const untitled = 'untitled:Untitled-1';
  const text = 'package Demo {\n    private import ScalarValues::*;\n    part def Engine {\n        attribute mass : Real;\n    }\n}\n';
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: untitled, languageId: 'sysml', version: 1, text },
  });
  const typed = await server.connection.sendRequest('textDocument/completion', at(untitled, 3, 29));
  const realItem = (Array.isArray(typed) ? typed : typed.items).find((item) => item.label === 'Real');
  assert.deepEqual(realItem.textEdit.range, { start: { line: 3, character: 25 }, end: { line: 3, character: 29 } });
  assert.equal((await stop(server)).code, 0);
});
