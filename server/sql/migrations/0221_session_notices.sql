-- A session (a refresh-token family) ends when its last live token is
-- revoked or deleted. The service's session gates listen on
-- "lumivra_sessions" and stop accepting the session's access tokens at once.
-- Checked at commit, so a refresh (revoke one token, add the next) is not an end.
create function auth.session_end_notice() returns trigger
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_token auth.refresh_tokens := case when tg_op = 'DELETE' then old else new end;
begin
  if not exists (select 1 from auth.refresh_tokens t where t.family = v_token.family and not t.revoked) then
    perform pg_notify('lumivra_sessions', v_token.family::text);
  end if;
  return null;
end
$$;

create constraint trigger refresh_tokens_session_end
  after update of revoked or delete on auth.refresh_tokens
  deferrable initially deferred
  for each row execute function auth.session_end_notice();

revoke all on function auth.session_end_notice() from public, anon, authenticated;

-- Ends sessions like auth.end_sessions and names the ones it ended, so the
-- process that signed out can refuse their tokens before the notice arrives.
create function auth.end_sessions_named(p_user uuid, p_family uuid, p_scope text) returns setof uuid
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  perform auth.end_sessions(p_user, p_family, p_scope);
  return query select distinct t.family from auth.refresh_tokens t
                where t.user_id = p_user and t.revoked and t.updated_at = now();
end
$$;

revoke all on function auth.end_sessions_named(uuid, uuid, text) from public, anon, authenticated;
grant execute on function auth.end_sessions_named(uuid, uuid, text) to service_role;
