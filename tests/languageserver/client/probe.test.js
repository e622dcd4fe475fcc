// The shared language server (lsp_probe_server) driven by an editor's LSP
// client library: lifecycle, negotiation, registration, workspace methods
// and document synchronisation.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { start, exitWithin, waitFor, sleep, stop } = require('./support');

function probe(args = []) {
  const path = process.env.VORLAN_LSP_PROBE_SERVER;
  if (!path) throw new Error('VORLAN_LSP_PROBE_SERVER must name the lsp_probe_server program');
  return start(path, args);
}

function initializeParams(extra = {}) {
  return { processId: null, rootUri: null, capabilities: {}, ...extra };
}

test('position encodings are negotiated', async () => {
  const cases = [
    [undefined, 'utf-16'],
    [['utf-16', 'utf-32'], 'utf-32'],
    [['utf-32', 'utf-8'], 'utf-8'],
    [['x-foo', 'utf-32'], 'utf-32'],
  ];
  for (const [listed, expected] of cases) {
    const server = probe();
    const capabilities = listed ? { general: { positionEncodings: listed } } : {};
    const answer = await server.connection.sendRequest('initialize', initializeParams({ capabilities }));
    assert.equal(answer.capabilities.positionEncoding, expected, JSON.stringify(listed));
    assert.deepEqual(answer.serverInfo, { name: 'lsp_probe_server', version: '0.0.1' });
    assert.deepEqual(answer.capabilities.workspace, {});
    assert.equal((await stop(server)).code, 0);
  }
});

test('a second initialize is refused', async () => {
  const server = probe();
  await server.connection.sendRequest('initialize', initializeParams());
  await assert.rejects(server.connection.sendRequest('initialize', initializeParams()), (error) => {
    assert.equal(error.code, -32002);
    assert.equal(error.message, 'Server has already been initialized');
    return true;
  });
  assert.equal((await stop(server)).code, 0);
});

test('requests before initialize are refused, notifications dropped', async () => {
  const server = probe();
  await assert.rejects(
    server.connection.sendRequest('textDocument/hover', {
      textDocument: { uri: 'file:///w/a.sysml' },
      position: { line: 0, character: 0 },
    }),
    (error) => {
      assert.equal(error.code, -32002);
      assert.equal(error.message, 'Server has not yet been initialized');
      for (const key of ['file', 'function', 'line', 'column']) assert.ok(key in error.data, key);
      return true;
    },
  );
  await assert.rejects(server.connection.sendRequest('textDocument/hover', [1, 2]), (error) => {
    assert.equal(error.code, -32602);
    return true;
  });
  await server.connection.sendNotification('textDocument/didOpen', {
    textDocument: { uri: 'file:///w/a.sysml', languageId: 'sysml', version: 1, text: 'part a;' },
  });
  await server.connection.sendRequest('initialize', initializeParams());
  await server.connection.sendNotification('initialized', {});
  // The open before initialize was dropped.
  assert.equal(await server.connection.sendRequest('probe/text', { uri: 'file:///w/a.sysml' }), null);
  assert.deepEqual(server.logged.error, []);
  assert.equal((await stop(server)).code, 0);
});

test('verbose trace from initialize sends $/logTrace with payloads', async () => {
  const server = probe();
  const traces = [];
  server.connection.onNotification('$/logTrace', (params) => traces.push(params));
  await server.connection.sendRequest('initialize', initializeParams({ trace: 'verbose' }));
  await server.connection.sendRequest('workspace/symbol', { query: 'probe-marker' });
  // The message line of the request carries its payload.
  await waitFor(
    () => traces.some((t) => t.message.includes('workspace/symbol') && t.message.includes('probe-marker')),
    5000,
    '$/logTrace with a payload',
  );
  assert.equal((await stop(server)).code, 0);
});

test('shutdown answers null before initialize and twice', async () => {
  const server = probe();
  assert.equal(await server.connection.sendRequest('shutdown'), null);
  assert.equal(await server.connection.sendRequest('shutdown'), null);
  await server.connection.sendNotification('exit');
  assert.equal((await exitWithin(server, 2000)).code, 0);
});

test('exit alone ends with 1, closed input with 0', async () => {
  const alone = probe();
  await alone.connection.sendNotification('exit');
  assert.equal((await exitWithin(alone, 2000)).code, 1);
  const closed = probe();
  closed.child.stdin.end();
  assert.equal((await exitWithin(closed, 2000)).code, 0);
});

function sleeper() {
  return spawn(process.execPath, ['-e', 'setTimeout(() => {}, 60000)'], { stdio: 'ignore' });
}

test('the watchdog ends the server when the client process dies', async () => {
  // --client-process-id: 1 without shutdown.
  const first = sleeper();
  const server = probe(['--client-process-id', String(first.pid), '--period-ms', '200']);
  await server.connection.sendRequest('initialize', initializeParams());
  first.kill('SIGKILL');
  assert.equal((await exitWithin(server, 1200 + 200)).code, 1);

  // processId of initialize, after shutdown: 0.
  const second = sleeper();
  const other = probe(['--period-ms', '200']);
  await other.connection.sendRequest('initialize', initializeParams({ processId: second.pid }));
  await other.connection.sendRequest('shutdown');
  second.kill('SIGKILL');
  assert.equal((await exitWithin(other, 1200 + 200)).code, 0);
});

test('an out-of-range processId is ignored and initialize succeeds', async () => {
  for (const processId of [-1, 0, 4294967296]) {
    const server = probe();
    const answer = await server.connection.sendRequest('initialize', initializeParams({ processId }));
    assert.equal(answer.capabilities.positionEncoding, 'utf-16');
    assert.equal(await server.connection.sendRequest('workspace/symbol', { query: '' }), null);
    assert.equal((await stop(server)).code, 0);
  }
});

test('watched files are registered with dynamic registration only', async () => {
  for (const dynamicRegistration of [true, false, undefined]) {
    const server = probe();
    const registrations = [];
    server.connection.onRequest('client/registerCapability', (params) => {
      registrations.push(params);
      // An error answer changes nothing.
      throw new Error('refused by the test client');
    });
    const watched = dynamicRegistration === undefined ? {} : { dynamicRegistration };
    await server.connection.sendRequest(
      'initialize',
      initializeParams({ capabilities: { workspace: { didChangeWatchedFiles: watched } } }),
    );
    await server.connection.sendNotification('initialized', {});
    if (dynamicRegistration) {
      await waitFor(() => registrations.length === 1, 5000, 'client/registerCapability');
      const [registration] = registrations[0].registrations;
      assert.match(registration.id, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
      assert.equal(registration.method, 'workspace/didChangeWatchedFiles');
      assert.deepEqual(registration.registerOptions, { watchers: [{ globPattern: '**/*.{kerml,sysml}', kind: 7 }] });
    } else {
      await sleep(200);
      assert.equal(registrations.length, 0);
    }
    assert.equal(await server.connection.sendRequest('workspace/symbol', { query: '' }), null);
    await server.connection.sendNotification('workspace/didChangeWatchedFiles', {
      changes: [{ uri: 'file:///w/a.sysml', type: 1 }],
    });
    await waitFor(() => server.stderr.includes('probe: 1 watched-file changes'), 5000, 'the watched-file log');
    assert.equal((await stop(server)).code, 0);
  }
});

test('workspace methods answer their defaults', async () => {
  const server = probe();
  await server.connection.sendRequest('initialize', initializeParams());
  await server.connection.sendNotification('initialized', {});
  const c = server.connection;
  assert.equal(await c.sendRequest('workspace/executeCommand', { command: 'x', arguments: [1] }), null);
  assert.equal(await c.sendRequest('workspace/willCreateFiles', { files: [{ uri: 'file:///w/a' }] }), null);
  assert.equal(
    await c.sendRequest('workspace/willRenameFiles', { files: [{ oldUri: 'file:///w/a', newUri: 'file:///w/b' }] }),
    null,
  );
  assert.equal(await c.sendRequest('workspace/willDeleteFiles', { files: [{ uri: 'file:///w/a' }] }), null);
  assert.deepEqual(await c.sendRequest('workspace/diagnostic', { previousResultIds: [] }), { items: [] });
  assert.equal(await c.sendRequest('workspace/symbol', { query: 'a' }), null);
  const symbol = { name: 'A', kind: 5, location: { uri: 'file:///w/a.sysml' }, data: { k: 1 } };
  assert.deepEqual(await c.sendRequest('workspaceSymbol/resolve', symbol), symbol);
  await assert.rejects(c.sendRequest('nope/nothing', {}), (error) => error.code === -32601);
  assert.equal((await stop(server)).code, 0);
});

test('document synchronisation applies 19 changes in order', async () => {
  const server = probe();
  const c = server.connection;
  await c.sendRequest('initialize', initializeParams());
  await c.sendNotification('initialized', {});
  const uri = 'file:///w/doc.sysml';
  await c.sendNotification('textDocument/didOpen', { textDocument: { uri, languageId: 'sysml', version: 1, text: '' } });
  const contentChanges = [];
  for (let i = 0; i < 19; ++i) {
    const letter = String.fromCharCode(97 + i);
    // A wrong rangeLength has no effect.
    contentChanges.push({
      range: { start: { line: 0, character: i }, end: { line: 0, character: i } },
      rangeLength: 7,
      text: letter,
    });
  }
  await c.sendNotification('textDocument/didChange', { textDocument: { uri, version: 2 }, contentChanges });
  assert.deepEqual(await c.sendRequest('probe/text', { uri }), { text: 'abcdefghijklmnopqrs', version: 2 });
  assert.deepEqual(
    await c.sendRequest('textDocument/willSaveWaitUntil', { textDocument: { uri: 'file:///w/none.sysml' }, reason: 1 }),
    [],
  );
  await c.sendNotification('textDocument/didSave', { textDocument: { uri }, text: 'ignored' });
  assert.equal((await c.sendRequest('probe/text', { uri })).text, 'abcdefghijklmnopqrs');
  await c.sendNotification('textDocument/didClose', { textDocument: { uri } });
  assert.equal(await c.sendRequest('probe/text', { uri }), null);
  assert.equal((await stop(server)).code, 0);
});

test('document requests answer their empty answers', async () => {
  const server = probe();
  const c = server.connection;
  await c.sendRequest('initialize', initializeParams());
  const at = { textDocument: { uri: 'file:///w/a.sysml' }, position: { line: 0, character: 0 } };
  assert.equal(await c.sendRequest('textDocument/hover', at), null);
  assert.equal(await c.sendRequest('textDocument/definition', at), null);
  assert.deepEqual(await c.sendRequest('textDocument/documentColor', { textDocument: at.textDocument }), []);
  assert.deepEqual(await c.sendRequest('textDocument/diagnostic', { textDocument: at.textDocument }), {
    kind: 'full',
    items: [],
  });
  // An item without a language goes to the default language (sysml).
  const item = { label: 'x', data: 42 };
  assert.deepEqual(await c.sendRequest('completionItem/resolve', item), { ...item, documentation: 'sysml resolved 42' });
  assert.equal((await stop(server)).code, 0);
});

test('requests reach the provider of the document language and items route back', async () => {
  const server = probe();
  const c = server.connection;
  const answer = await c.sendRequest('initialize', initializeParams({
    capabilities: { textDocument: { codeAction: { resolveSupport: { properties: ['edit'] } } } },
  }));
  assert.deepEqual(answer.capabilities.hoverProvider, {});
  assert.deepEqual(answer.capabilities.completionProvider.triggerCharacters, ['.', ':', '.', ':']);
  assert.equal(answer.capabilities.codeActionProvider.resolveProvider, true);
  assert.deepEqual(answer.capabilities.inlayHintProvider, { resolveProvider: true });
  assert.equal(answer.capabilities.semanticTokensProvider, undefined);
  await c.sendNotification('initialized', {});
  const open = async (uri, languageId) =>
    c.sendNotification('textDocument/didOpen', { textDocument: { uri, languageId, version: 1, text: 'x\n' } });
  await open('file:///w/a.sysml', 'sysml');
  await open('file:///w/b.kerml', 'kerml');
  await open('file:///w/c.txt', 'plaintext');
  const at = (uri) => ({ textDocument: { uri }, position: { line: 0, character: 1 } });

  assert.equal((await c.sendRequest('textDocument/hover', at('file:///w/b.kerml'))).contents.value, 'kerml hover at 0:1');
  assert.equal((await c.sendRequest('textDocument/hover', at('file:///w/a.sysml'))).contents.value, 'sysml hover at 0:1');
  assert.equal(await c.sendRequest('textDocument/hover', at('file:///w/c.txt')), null);
  // One location is answered bare, not as a list.
  assert.deepEqual(await c.sendRequest('textDocument/definition', at('file:///w/a.sysml')), {
    uri: 'file:///w/a.sysml',
    range: { start: { line: 0, character: 0 }, end: { line: 0, character: 1 } },
  });

  const items = await c.sendRequest('textDocument/completion', at('file:///w/b.kerml'));
  assert.deepEqual(items.map((item) => item.data), [{ __language__: 'kerml', value: { n: 1 } }, { __language__: 'kerml' }]);
  assert.equal((await c.sendRequest('completionItem/resolve', items[0])).documentation, 'kerml resolved {"n":1}');
  const second = await c.sendRequest('completionItem/resolve', items[1]);
  assert.equal(second.documentation, 'kerml resolved none');
  assert.equal(second.data, undefined);

  const hints = await c.sendRequest('textDocument/inlayHint', {
    textDocument: { uri: 'file:///w/b.kerml' },
    range: { start: { line: 0, character: 0 }, end: { line: 1, character: 0 } },
  });
  assert.deepEqual(hints[0].data, { __language__: 'kerml', value: 7 });
  assert.equal((await c.sendRequest('inlayHint/resolve', hints[0])).tooltip, 'kerml resolved 7');

  const actions = await c.sendRequest('textDocument/codeAction', {
    textDocument: { uri: 'file:///w/a.sysml' },
    range: { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } },
    context: { diagnostics: [] },
  });
  assert.equal((await c.sendRequest('codeAction/resolve', actions[0])).title, 'sysml fix resolved by sysml (3)');
  // A forged language reaches no provider: the item comes back untagged.
  assert.deepEqual(
    await c.sendRequest('completionItem/resolve', { label: 'f', data: { __language__: 'SysML', value: 1 } }),
    { label: 'f', data: 1 },
  );
  assert.equal((await stop(server)).code, 0);
});
